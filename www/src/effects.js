// Carries out the effects a screen model answers with (src/screens/effects.h), in order.

import { alertController, toastController } from '@ionic/core/components';
import { defineCustomElement as defineAlert } from '@ionic/core/components/ion-alert.js';
import { defineCustomElement as defineToast } from '@ionic/core/components/ion-toast.js';
import { openWindow } from './bridge.js';
import { diagnostic } from './log.js';

defineAlert();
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
};

export async function runEffects(effects) {
  for (const effect of effects) {
    const handler = handlers[effect.kind];
    if (handler) await handler(effect);
    else diagnostic('unknown effect', effect.kind);
  }
}
