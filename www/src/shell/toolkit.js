// The toolkit's start: its configuration and the frame's elements (application, router,
// outlet), loaded by startToolkit (app_root.js) before the root component draws the frame:
// once the home screen is up, at once for a page opened at another address, or for a
// dialog asked for before either.

import { initialize } from '@ionic/core/components';
import { defineCustomElement as defineApp } from '@ionic/core/components/ion-app.js';
import { defineCustomElement as defineRoute } from '@ionic/core/components/ion-route.js';
import { defineCustomElement as defineRouteRedirect } from '@ionic/core/components/ion-route-redirect.js';
import { defineCustomElement as defineRouter } from '@ionic/core/components/ion-router.js';
import { defineCustomElement as defineRouterOutlet } from '@ionic/core/components/ion-router-outlet.js';
import { html, render } from 'lit-html';

initialize();
for (const define of [defineApp, defineRouterOutlet, defineRoute, defineRouteRedirect, defineRouter]) define();

// The first element of each kind pays for its start (its styles, its set-up). A hidden
// sample of the elements the package screens are made of pays it while the counter is
// idle, once their views are loaded, rather than the first screen to show them.
const SCREEN_ELEMENTS = html`<div class="ion-page">
  <ion-header>
    <ion-toolbar>
      <ion-buttons slot="start"><ion-back-button></ion-back-button></ion-buttons>
      <ion-title>0</ion-title>
      <ion-buttons slot="end"><ion-button>0</ion-button></ion-buttons>
    </ion-toolbar>
  </ion-header>
  <ion-content>
    <ion-segment value="0"
      ><ion-segment-button value="0"><ion-label>0</ion-label></ion-segment-button></ion-segment
    >
    <ion-list>
      <ion-item
        ><ion-label>0</ion-label><ion-toggle></ion-toggle><ion-checkbox></ion-checkbox><ion-note>0</ion-note></ion-item
      >
    </ion-list>
    <ion-card
      ><ion-select value="0"><ion-select-option value="0">0</ion-select-option></ion-select></ion-card
    >
    <ion-button>0</ion-button>
  </ion-content>
  <ion-footer
    ><ion-toolbar><ion-button>0</ion-button></ion-toolbar></ion-footer
  >
</div>`;

export async function warmUpScreenElements() {
  const sample = document.createElement('div');
  sample.setAttribute('aria-hidden', 'true');
  sample.style.cssText = 'position: fixed; inset: 0; visibility: hidden; pointer-events: none';
  render(SCREEN_ELEMENTS, sample);
  document.body.append(sample);
  for (let frame = 0; frame < 2; frame++) await new Promise((resolve) => requestAnimationFrame(resolve));
  sample.remove();
}
