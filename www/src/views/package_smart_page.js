// PackageSmartPage's view: 多期, the number grid (for 威力彩 with the 自選 / 隨機 segment
// over the second zone), " 重選 " and " 隨機選號 ", and one button per guarantee with its
// line count; the loading indicator while the wheel table is read.

import { html, nothing } from 'lit-html';
import { numberGrid } from '../package_parts/number_grid.js';
import { packageChoices, segment } from '../package_parts/package_choices.js';
import { PackageScreenView } from '../package_parts/package_screen_view.js';
import { progressOverlay } from '../screen/progress_overlay.js';

function hitButtons(buttons, sendOnce) {
  return html`<ion-toolbar class="package-footer hit-buttons">
    ${buttons.map(
      (button) =>
        html`<ion-button
          class="hit-button"
          expand="block"
          size="small"
          data-hits="${button.hit1},${button.hit2}"
          ?disabled=${!button.enabled}
          @click=${() => sendOnce({ op: 'package', hit1: button.hit1, hit2: button.hit2 })}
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
      numberGrid(
        view.grid,
        send,
        view.randomZone2 ? segment(view.randomZone2, 'selectRandomZone2', 'random-zone2-segment', send) : nothing,
      ),
    ];
    return html`${this.frame(
      view,
      content,
      [
        { label: view.clearLabel, enabled: true, op: 'clear', className: 'clear-button' },
        { label: view.randomLabel, enabled: true, op: 'selectRandom', className: 'random-button' },
      ],
      hitButtons(view.hitButtons, (event) => this.sendOnce(event)),
    )}${progressOverlay(view.loading)}`;
  }
}

customElements.define('app-package-smart', PackageSmartView);
