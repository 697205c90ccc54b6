// QrcodeDemoPage's view: one button that opens the QR result screen for a random order,
// as a package screen's button will. Temporary, until the package screens exist.

import { defineCustomElement as defineButton } from '@ionic/core/components/ion-button.js';
import { defineCustomElement as defineContent } from '@ionic/core/components/ion-content.js';
import { defineCustomElement as defineHeader } from '@ionic/core/components/ion-header.js';
import { defineCustomElement as defineTitle } from '@ionic/core/components/ion-title.js';
import { defineCustomElement as defineToolbar } from '@ionic/core/components/ion-toolbar.js';
import { html } from 'lit-html';
import { ScreenView } from '../screen_view.js';
// Every order ends in the result screen: its view comes with the screen that opens it, so
// the package button does not wait for it to load.
import './qrcode_result_page.js';

for (const define of [defineButton, defineContent, defineHeader, defineTitle, defineToolbar]) define();

class QrcodeDemoView extends ScreenView {
  static screenKind = 'qrcode-demo';

  screenArgs() {
    return { lottoType: this.lottoType, lineCount: this.lineCount, multiperiod: this.multiperiod };
  }

  template(view) {
    return html`
      <ion-header><ion-toolbar><ion-title>${view.title}</ion-title></ion-toolbar></ion-header>
      <ion-content class="bg-image">
        <p class="demo-description">${view.description}</p>
        <ion-button class="package-button" expand="block" @click=${() => this.send({ op: 'package' })}>${view.button}</ion-button>
      </ion-content>
    `;
  }
}

customElements.define('app-qrcode-demo', QrcodeDemoView);
