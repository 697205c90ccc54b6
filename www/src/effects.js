// Carries out the effects a screen model answers with (src/screens/effects.h), in order.

import { alertController, modalController, toastController } from '@ionic/core/components';
import { defineCustomElement as defineAlert } from '@ionic/core/components/ion-alert.js';
import { defineCustomElement as defineModal } from '@ionic/core/components/ion-modal.js';
import { defineCustomElement as defineToast } from '@ionic/core/components/ion-toast.js';
import { openWindow } from './bridge.js';
import { diagnostic } from './log.js';

defineAlert();
defineModal();
defineToast();

const handlers = {
  async toast({ message, duration }) {
    const toast = await toastController.create({ message, duration });
    await toast.present();
  },
  async alert({ header, message, button }) {
    const alert = await alertController.create({ header, message, buttons: [button] });
    await alert.present();
  },
  async navigate({ path, direction }) {
    await document.querySelector('ion-router').push(path, direction);
  },
  async openWindow({ id, url, title }) {
    await openWindow(id, url, title).catch((error) => diagnostic('open print window error', error));
  },
  // The result screen's view is loaded with the first order.
  async openResult({ inputs }) {
    await import('./views/qrcode_result_page.js');
    const modal = await modalController.create({
      component: 'app-qrcode-result',
      componentProps: { inputs },
      cssClass: 'qrcode-result-modal',
      backdropDismiss: false,
    });
    await modal.present();
  },
  async log({ line }) {
    diagnostic(line);
  },
};

export async function runEffects(effects) {
  for (const effect of effects) {
    const handler = handlers[effect.kind];
    if (handler) await handler(effect);
    else diagnostic('unknown effect', effect.kind);
  }
}
