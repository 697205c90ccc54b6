// A segmented control of the model's choices, {value, options: [{value, label}]}; values
// travel as text in the segment and come back to the model in their own type.

import { html } from 'lit-html';
import { live } from 'lit-html/directives/live.js';

export function optionSegment(segment, { className, scrollable = false, onChoose }) {
  const byText = new Map(segment.options.map((option) => [String(option.value), option.value]));
  return html`<ion-segment
    class=${className}
    ?scrollable=${scrollable}
    .value=${live(String(segment.value))}
    @click=${(event) => event.stopPropagation()}
    @ionChange=${(event) => onChoose(byText.get(event.detail.value))}
  >
    ${segment.options.map(
      (option) =>
        html`<ion-segment-button value=${String(option.value)}>
          <ion-label>${option.label}</ion-label>
        </ion-segment-button>`,
    )}
  </ion-segment>`;
}
