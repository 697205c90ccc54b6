// Carries out the effects a screen model answers with (src/screens/effects.h), in order.

import { alertController, toastController } from '@ionic/core/components';
import { defineCustomElement as defineAlert } from '@ionic/core/components/ion-alert.js';
import { defineCustomElement as defineToast } from '@ionic/core/components/ion-toast.js';
import { openWindow } from './bridge.js';
import { diagnostic } from './log.js';
import { openResultDialog } from './result_dialog.js';
import { shellServices } from './shell_link.js';

defineAlert();
defineToast();

// Enter confirms the choice or the number the dialog holds, as its confirming button would;
// on a button it stays that button's own.
function confirmOnEnter(event) {
  if (event.key !== 'Enter' || event.target.closest?.('.alert-button')) return;
  event.preventDefault();
  event.currentTarget.querySelector('.alert-button-role-confirm')?.click();
}

// Shows one alert and resolves with the button's role and the inputs' values as soon as
// it starts to close, however it was closed: what the answer sends (an order, the next
// dialog) need not wait for the closing animation. forKeyboard: for a dialog that asks for
// a choice or a number, which then takes the keys at once (the arrows move the choice, the
// digits go into the field) and Enter confirms.
async function askInAlert(options, { forKeyboard = false } = {}) {
  const alert = await alertController.create(options);
  if (forKeyboard) alert.addEventListener('keydown', confirmOnEnter);
  await alert.present();
  if (forKeyboard) alert.querySelector('.alert-radio-button[aria-checked="true"], .alert-input')?.focus();
  const { role, data } = await alert.onWillDismiss();
  return { confirmed: role === 'confirm', values: data?.values };
}

// One dialog that asks the operator something at a time (a question, a prompt, or a run
// of choice dialogs): a second tap that reached the model before the first dialog covered the
// screen would otherwise stack a second one, and for choice dialogs a second order.
let asking = false;

function askOnce(kind, answer, ask) {
  if (asking) {
    diagnostic(`${kind} while a dialog is open; dropped`, answer);
    return;
  }
  asking = true;
  ask()
    .catch((error) => diagnostic(`${kind} failed`, error))
    .finally(() => {
      asking = false;
    });
}

const handlers = {
  // A toast holds nothing up: the events after it (the next typed number) go out while it
  // slides in, rather than after its entrance has played.
  async toast({ message, duration }) {
    toastController
      .create({ message, duration })
      .then((toast) => toast.present())
      .catch((error) => diagnostic('toast failed', error));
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
  // The result screen's view is loaded with the first order. The dialog carries only the
  // order's number; the order itself stays in the model.
  async openResult({ order, refusedAlert }) {
    await shellServices().loadResultView();
    const view = document.createElement('app-qrcode-result');
    Object.assign(view, { order, refusedAlert });
    openResultDialog(view);
  },
  async log({ line }) {
    diagnostic(line);
  },
  // The answer, or the cancel event, is sent once the question is closed.
  async confirm({ header, message, cancelText, okText, answer, cancel }, send) {
    askOnce('confirm', answer, async () => {
      const { confirmed } = await askInAlert({
        header,
        message,
        backdropDismiss: true,
        buttons: [
          { text: cancelText, role: 'cancel' },
          { text: okText, role: 'confirm' },
        ],
      });
      if (confirmed) send(answer);
      else if (cancel) send(cancel);
    });
  },
  // The answer is sent once the prompt is closed; the effects after it do not wait.
  async prompt({ header, message, input, cancelText, okText, answer, cancel }, send) {
    askOnce('prompt', answer, async () => {
      const { confirmed, values } = await askInAlert(
        {
          header,
          message: message || undefined, // an empty message would leave a blank gap
          backdropDismiss: true,
          inputs: [
            {
              name: input.name,
              type: 'number',
              placeholder: input.placeholder,
              min: input.min ?? undefined,
              max: input.max ?? undefined,
            },
          ],
          buttons: [
            { text: cancelText, role: 'cancel' },
            { text: okText, role: 'confirm' },
          ],
        },
        { forKeyboard: true },
      );
      if (confirmed) send({ ...answer, value: values?.[input.name] ?? '' });
      else if (cancel) send(cancel);
    });
  },
  // The answer, or the cancel event, is sent once the last dialog is closed; the model
  // keeps the run open until then.
  async choiceDialogs({ dialogs, answer, cancel }, send) {
    askOnce('choice dialogs', answer, async () => {
      const values = [];
      try {
        for (const dialog of dialogs) {
          const { confirmed, values: chosen } = await askInAlert(
            {
              header: dialog.title,
              backdropDismiss: true,
              inputs: dialog.options.map((option) => ({
                type: 'radio',
                label: option.label,
                value: option.value,
                checked: option.value === dialog.value,
              })),
              buttons: [
                { text: dialog.cancelText, role: 'cancel' },
                { text: dialog.okText, role: 'confirm' },
              ],
            },
            { forKeyboard: true },
          );
          if (!confirmed) break;
          values.push(chosen);
        }
      } finally {
        if (values.length === dialogs.length) send({ ...answer, values });
        else if (cancel) send(cancel);
      }
    });
  },
};

// send(event) gives an answer to the screen whose effects these are.
export async function runEffects(effects, send = () => {}) {
  // A tile tapped just as the home screen comes up may ask for a dialog or a screen before
  // the views' preparation has started the toolkit.
  await shellServices().startToolkit();
  for (const effect of effects) {
    const handler = handlers[effect.kind];
    if (handler) await handler(effect, send);
    else diagnostic('unknown effect', effect.kind);
  }
}
