// The bar at the top of every screen the operator goes back from: the back button to the
// model's backHref, the model's title, and whatever the screen puts at the end.

import { defineCustomElement as defineBackButton } from '@ionic/core/components/ion-back-button.js';
import { defineCustomElement as defineButtons } from '@ionic/core/components/ion-buttons.js';
import { defineCustomElement as defineHeader } from '@ionic/core/components/ion-header.js';
import { defineCustomElement as defineTitle } from '@ionic/core/components/ion-title.js';
import { defineCustomElement as defineToolbar } from '@ionic/core/components/ion-toolbar.js';
import { html, nothing } from 'lit-html';

for (const define of [defineBackButton, defineButtons, defineHeader, defineTitle, defineToolbar]) define();

export const backHeader = (view, end = nothing) => html`
  <ion-header>
    <ion-toolbar>
      <ion-buttons slot="start"><ion-back-button default-href=${view.backHref}></ion-back-button></ion-buttons>
      <ion-title>${view.title}</ion-title>
      ${end}
    </ion-toolbar>
  </ion-header>
`;
