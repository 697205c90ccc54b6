// The package screens' views. Until a package method is built its screen shows only its
// header: the title the model gives and a back button to the home screen.

import { defineCustomElement as defineBackButton } from '@ionic/core/components/ion-back-button.js';
import { defineCustomElement as defineButtons } from '@ionic/core/components/ion-buttons.js';
import { defineCustomElement as defineContent } from '@ionic/core/components/ion-content.js';
import { defineCustomElement as defineHeader } from '@ionic/core/components/ion-header.js';
import { defineCustomElement as defineTitle } from '@ionic/core/components/ion-title.js';
import { defineCustomElement as defineToolbar } from '@ionic/core/components/ion-toolbar.js';
import { html } from 'lit-html';
import { ScreenView } from '../screen_view.js';

for (const define of [defineBackButton, defineButtons, defineContent, defineHeader, defineTitle, defineToolbar]) define();

class PackageHeaderView extends ScreenView {
  screenArgs() {
    return { lottoType: this.lottoType };
  }

  template(view) {
    return html`
      <ion-header>
        <ion-toolbar>
          <ion-buttons slot="start"><ion-back-button default-href=${view.backHref}></ion-back-button></ion-buttons>
          <ion-title>${view.title}</ion-title>
        </ion-toolbar>
      </ion-header>
      <ion-content class="bg-image"></ion-content>
    `;
  }
}

for (const kind of ['package-system', 'package-limit', 'package-smart', 'package-groups']) {
  customElements.define(`app-${kind}`, class extends PackageHeaderView {
    static screenKind = kind;
  });
}
