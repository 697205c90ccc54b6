// HomePage's view: the game selector and the package tiles, as the model lays them out.

import { defineCustomElement as defineButton } from '@ionic/core/components/ion-button.js';
import { defineCustomElement as defineButtons } from '@ionic/core/components/ion-buttons.js';
import { defineCustomElement as defineContent } from '@ionic/core/components/ion-content.js';
import { defineCustomElement as defineFooter } from '@ionic/core/components/ion-footer.js';
import { defineCustomElement as defineHeader } from '@ionic/core/components/ion-header.js';
import { defineCustomElement as defineLabel } from '@ionic/core/components/ion-label.js';
import { defineCustomElement as defineSegment } from '@ionic/core/components/ion-segment.js';
import { defineCustomElement as defineSegmentButton } from '@ionic/core/components/ion-segment-button.js';
import { defineCustomElement as defineTitle } from '@ionic/core/components/ion-title.js';
import { defineCustomElement as defineToolbar } from '@ionic/core/components/ion-toolbar.js';
import { html, nothing } from 'lit-html';
import { live } from 'lit-html/directives/live.js';
import { prepareViews } from '../app_root.js';
import { invoke } from '../bridge.js';
import { ScreenView } from '../screen_view.js';

for (const define of [
  defineButton,
  defineButtons,
  defineContent,
  defineFooter,
  defineHeader,
  defineLabel,
  defineSegment,
  defineSegmentButton,
  defineTitle,
  defineToolbar,
])
  define();

class HomePageView extends ScreenView {
  static screenKind = 'home';
  static fallbackPath = null;

  template(view) {
    return html`
      <ion-header>
        <ion-toolbar>
          <ion-title>${view.title}</ion-title>
          <ion-buttons slot="end">
            <ion-button class="journal-button" @click=${() => this.send({ op: 'openJournal' })}
              >${view.journalLabel}</ion-button
            >
          </ion-buttons>
        </ion-toolbar>
      </ion-header>
      <ion-content class="bg-image">
        <h1 class="home-heading">${view.heading}</h1>
        <ion-segment
          class="game-selector"
          color="dark"
          .value=${live(view.selectedLottoType)}
          @ionChange=${(e) => this.send({ op: 'selectLottoType', lottoType: e.detail.value })}
        >
          ${view.lottoTypes.map(
            (option) =>
              html`<ion-segment-button value=${option.value}
                ><ion-label>${option.label}</ion-label></ion-segment-button
              >`,
          )}
        </ion-segment>
        <!-- The game the model laid these tiles out for: the selector shows a tapped game at
          once, the tiles only when the model answers. -->
        <div class="tile-grid" data-lotto-type=${view.selectedLottoType}>
          ${view.rows.map((row) => this.tileRow(row))}
        </div>
      </ion-content>
      <ion-footer>
        <ion-toolbar class="home-footer">${view.footer}</ion-toolbar>
      </ion-footer>
      ${view.packageAllOpen ? html`<div class="run-shield"></div>` : nothing}
    `;
  }

  tileRow(tiles) {
    return html`<div class="tile-row">
      ${tiles.map(
        (tile) =>
          html`<div
            class="tile-cell"
            data-tile=${tile.id}
            @click=${() => this.send({ op: 'clickTile', tile: tile.id })}
          >
            <img src=${tile.image} alt=${tile.name} />
          </div>`,
      )}
    </div>`;
  }

  // The host starts its clock and its screenshots from this: the home screen with its
  // selector and tile pictures on the page.
  async firstDrawn() {
    await Promise.all([...this.querySelectorAll('img')].map((img) => img.decode().catch(() => {})));
    // The toolkit's elements draw themselves on the next frames.
    for (let frame = 0; frame < 2; frame++) await new Promise((resolve) => requestAnimationFrame(resolve));
    await invoke('app.ready', { screen: 'home' });
    prepareViews();
  }
}

customElements.define('app-home', HomePageView);
