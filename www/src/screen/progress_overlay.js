// The loading indicator of a screen whose model is working: a spinner and the model's
// text over the whole screen, until the model's view no longer gives the text; with stop
// ({label, run}), a button that stops waiting.

import { defineCustomElement as defineButton } from '@ionic/core/components/ion-button.js';
import { defineCustomElement as defineSpinner } from '@ionic/core/components/ion-spinner.js';
import { html, nothing } from 'lit-html';

defineButton();
defineSpinner();

export function progressOverlay(text, stop = null) {
  if (!text) return nothing;
  return html`<div class="progress-overlay" role="progressbar">
    <div class="progress-box">
      <ion-spinner></ion-spinner><span>${text}</span>
      ${stop ? html`<ion-button class="stop-waiting" fill="outline" @click=${stop.run}>${stop.label}</ion-button>` : nothing}
    </div>
  </div>`;
}
