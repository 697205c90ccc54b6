// The loading indicator of a screen whose model is working: a spinner and the model's
// text over the whole screen, until the model's view no longer gives the text.

import { defineCustomElement as defineSpinner } from '@ionic/core/components/ion-spinner.js';
import { html, nothing } from 'lit-html';

defineSpinner();

export function progressOverlay(text) {
  if (!text) return nothing;
  return html`<div class="progress-overlay" role="progressbar">
    <div class="progress-box"><ion-spinner></ion-spinner><span>${text}</span></div>
  </div>`;
}
