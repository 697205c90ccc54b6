// The order choices' view piece (src/screens/package_choices.h): the play-type segment
// and "倍數" for the 樂合彩 games, and "多期" for every game.

import { html, nothing } from 'lit-html';
import { live } from 'lit-html/directives/live.js';
import { optionSegment } from './option_segment.js';

// A drop-down of the model's options; choosing sends {op, value}.
export function chooser(choice, op, send) {
  return html`<ion-item class="choice-${op}">
    <ion-select
      label=${choice.label}
      interface="alert"
      ok-text=${choice.okText}
      cancel-text=${choice.cancelText}
      .value=${live(choice.value)}
      @ionChange=${(e) => send({ op, value: e.detail.value })}
    >
      ${choice.options.map((option) => html`<ion-select-option .value=${option.value}>${option.label}</ion-select-option>`)}
    </ion-select>
  </ion-item>`;
}

// A segmented control of the model's options; choosing sends {op, value} with the option's
// own value.
export function segment(choice, op, className, send) {
  return optionSegment(choice, { className, onChoose: (value) => send({ op, value }) });
}

export function packageChoices(choices, send) {
  return html`<ion-card class="package-choices">
    ${choices.subtype ? segment(choices.subtype, 'selectSubtype', 'subtype-segment', send) : nothing}
    ${choices.multiplier ? chooser(choices.multiplier, 'selectMultiplier', send) : nothing}
    ${chooser(choices.multiperiod, 'selectMultiperiod', send)}
  </ion-card>`;
}
