// PackageSmartPage's view: 多期, the number grid (for 威力彩 with the 自選 / 隨機 segment
// over the second zone), " 重選 " and " 隨機選號 ", and one button per guarantee with its
// line count; the loading indicator while the wheel table is read.

import { html, nothing } from 'lit-html';
import { live } from 'lit-html/directives/live.js';
import { numberGrid } from '../number_grid.js';
import { packageChoices } from '../package_choices.js';
import { PackageScreenView } from '../package_screen_view.js';
import { progressOverlay } from '../progress_overlay.js';

function randomZone2Segment(choice, send) {
  if (!choice) return nothing;
  return html`<ion-segment
    class="random-zone2-segment"
    .value=${live(String(choice.value))}
    @ionChange=${(e) => send({ op: 'selectRandomZone2', value: e.detail.value === 'true' })}
  >
    ${choice.options.map(
      (option) =>
        html`<ion-segment-button value=${String(option.value)}>
          <ion-label>${option.label}</ion-label>
        </ion-segment-button>`,
    )}
  </ion-segment>`;
}

function hitButtons(buttons, send) {
  return html`<ion-toolbar class="package-footer hit-buttons">
    ${buttons.map(
      (button) =>
        html`<ion-button
          class="hit-button"
          expand="block"
          size="small"
          data-hits="${button.hit1},${button.hit2}"
          ?disabled=${!button.enabled}
          @click=${() => send({ op: 'package', hit1: button.hit1, hit2: button.hit2 })}
          >${button.label}</ion-button
        >`,
    )}
  </ion-toolbar>`;
}

class PackageSmartView extends PackageScreenView {
  static screenKind = 'package-smart';

  template(view) {
    const send = (event) => this.send(event);
    const content = [
      packageChoices(view.choices, send),
      numberGrid(view.grid, send, randomZone2Segment(view.randomZone2, send)),
    ];
    return html`${this.frame(
      view,
      content,
      [
        { label: view.clearLabel, enabled: true, op: 'clear', className: 'clear-button' },
        { label: view.randomLabel, enabled: true, op: 'selectRandom', className: 'random-button' },
      ],
      hitButtons(view.hitButtons, send),
    )}${progressOverlay(view.loading)}`;
  }
}

customElements.define('app-package-smart', PackageSmartView);
