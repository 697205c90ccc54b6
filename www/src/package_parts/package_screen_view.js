// The base of the package screens' views: each is opened with its route's game and the
// window's width, reports the width as it changes (the number grid's layout follows it),
// takes numbers typed on the keyboard, and draws the same header and footer around its
// own content.

import { defineCustomElement as defineButton } from '@ionic/core/components/ion-button.js';
import { defineCustomElement as defineButtons } from '@ionic/core/components/ion-buttons.js';
import { defineCustomElement as defineCard } from '@ionic/core/components/ion-card.js';
import { defineCustomElement as defineContent } from '@ionic/core/components/ion-content.js';
import { defineCustomElement as defineFooter } from '@ionic/core/components/ion-footer.js';
import { defineCustomElement as defineItem } from '@ionic/core/components/ion-item.js';
import { defineCustomElement as defineLabel } from '@ionic/core/components/ion-label.js';
import { defineCustomElement as defineSegment } from '@ionic/core/components/ion-segment.js';
import { defineCustomElement as defineSegmentButton } from '@ionic/core/components/ion-segment-button.js';
import { defineCustomElement as defineSelect } from '@ionic/core/components/ion-select.js';
import { defineCustomElement as defineSelectOption } from '@ionic/core/components/ion-select-option.js';
import { html, nothing } from 'lit-html';
import { backHeader } from '../screen/back_header.js';
import { ScreenView } from '../screen/screen_view.js';
import { reportWindowWidth } from './number_grid.js';
import { listenForTypedNumbers } from './typed_numbers.js';

for (const define of [
  defineButton,
  defineButtons,
  defineCard,
  defineContent,
  defineFooter,
  defineItem,
  defineLabel,
  defineSegment,
  defineSegmentButton,
  defineSelect,
  defineSelectOption,
])
  define();

// What 包牌 would send now, or why it is off (ready false), above the buttons.
const orderLine = (line) =>
  line ? html`<div class="order-line ${line.ready ? '' : 'order-line-off'}">${line.text}</div>` : nothing;

export class PackageScreenView extends ScreenView {
  #stopReporting = null;
  #stopTyping = null;

  screenArgs() {
    return { lottoType: this.lottoType, windowWidth: window.innerWidth };
  }

  firstDrawn() {
    this.#stopReporting = reportWindowWidth((event) => this.send(event));
    this.#stopTyping = listenForTypedNumbers(this, (event) => this.send(event));
  }

  leftPage() {
    this.#stopReporting?.();
    this.#stopTyping?.();
  }

  // The screen: header with the back button, the title and the model's headerButton
  // ({label, op}) where it gives one, content, and the footer: the model's order line,
  // the full-width buttons side by side ([{label, enabled, op, className}]; none, no
  // footer), and moreFooter under them.
  frame(view, content, buttons, moreFooter = nothing) {
    return html`
      ${backHeader(
        view,
        view.headerButton
          ? html`<ion-buttons slot="end">
              <ion-button class="header-button" @click=${() => this.send({ op: view.headerButton.op })}
                >${view.headerButton.label}</ion-button
              >
            </ion-buttons>`
          : nothing,
      )}
      <ion-content class="bg-image package-content">${content}</ion-content>
      ${
        buttons.length
          ? html`<ion-footer>
              ${orderLine(view.orderLine)}
              <ion-toolbar class="package-footer">
                ${buttons.map(
                  (button) =>
                    html`<ion-button
                      class=${button.className}
                      expand="block"
                      ?disabled=${!button.enabled}
                      @click=${() => this.sendOnce({ op: button.op })}
                      >${button.label}</ion-button
                    >`,
                )}
              </ion-toolbar>
              ${moreFooter}
            </ion-footer>`
          : nothing
      }
    `;
  }
}
