// OrderJournalPage's view (今日紀錄): the day selector, the day's totals and its orders,
// newest first. Tapping an order asks the model to reopen it; the result screen then opens
// over this one, and when it closes the list is read again (a reprint shows as printed).

import { defineCustomElement as defineContent } from '@ionic/core/components/ion-content.js';
import { defineCustomElement as defineItem } from '@ionic/core/components/ion-item.js';
import { defineCustomElement as defineLabel } from '@ionic/core/components/ion-label.js';
import { defineCustomElement as defineList } from '@ionic/core/components/ion-list.js';
import { defineCustomElement as defineNote } from '@ionic/core/components/ion-note.js';
import { defineCustomElement as defineSelect } from '@ionic/core/components/ion-select.js';
import { defineCustomElement as defineSelectOption } from '@ionic/core/components/ion-select-option.js';
import { html, nothing } from 'lit-html';
import { chooser } from '../package_parts/package_choices.js';
import { RESULT_DIALOG_CLOSED } from '../screen/result_dialog.js';
import { backHeader } from '../screen/back_header.js';
import { ScreenView } from '../screen/screen_view.js';

for (const define of [defineContent, defineItem, defineLabel, defineList, defineNote, defineSelect, defineSelectOption])
  define();

class OrderJournalView extends ScreenView {
  static screenKind = 'order-journal';

  #refresh = () => this.send({ op: 'refresh' });

  firstDrawn() {
    document.addEventListener(RESULT_DIALOG_CLOSED, this.#refresh);
  }

  leftPage() {
    document.removeEventListener(RESULT_DIALOG_CLOSED, this.#refresh);
  }

  template(view) {
    return html`
      ${backHeader(view)}
      <ion-content class="bg-image order-journal">
        ${chooser(view.day, 'chooseDay', (event) => this.send(event))}
        ${view.notice ? html`<div class="journal-notice">${view.notice}</div>` : nothing}
        <div class="journal-totals">
          ${view.totals.map(
            (total) =>
              html`<div class="journal-total">
                <div class="journal-total-label">${total.label}</div>
                <div class="journal-total-value">${total.value}</div>
              </div>`,
          )}
        </div>
        ${
          view.orders.length
            ? html`<div class="journal-orders">
                <ion-list>${view.orders.map((order) => this.#orderItem(order))}</ion-list>
              </div>`
            : html`<div class="journal-empty">${view.emptyText}</div>`
        }
      </ion-content>
    `;
  }

  #orderItem(order) {
    return html`<ion-item
      button
      class="journal-order"
      data-order=${order.id}
      @click=${() => this.sendOnce({ op: 'reopen', id: order.id })}
    >
      <ion-label>
        <h2><span class="journal-time">${order.time}</span> ${order.game} · ${order.method}</h2>
        <p class="journal-order-totals">${order.totals}</p>
      </ion-label>
      <ion-note slot="end" class=${order.wasPrinted ? 'journal-printed' : 'journal-unprinted'}
        >${order.printed}</ion-note
      >
    </ion-item>`;
  }
}

customElements.define('app-order-journal', OrderJournalView);
