// PackageLimitPage's view: the mode segment, the card with the budget, "啟用主支" and
// "多期", the 主支 / 非主支 segment, the number grid and the two buttons.

import { defineCustomElement as defineToggle } from '@ionic/core/components/ion-toggle.js';
import { html, nothing } from 'lit-html';
import { live } from 'lit-html/directives/live.js';
import { numberGrid } from '../package_parts/number_grid.js';
import { chooser, segment } from '../package_parts/package_choices.js';
import { PackageScreenView } from '../package_parts/package_screen_view.js';

defineToggle();

function requiredNumbersSwitch(toggle, send) {
  return html`<ion-item class="use-required-numbers">
    <ion-toggle
      .checked=${live(toggle.checked)}
      @ionChange=${(e) => send({ op: 'useRequiredNumbersChanged', value: e.detail.checked })}
      >${toggle.label}</ion-toggle
    >
  </ion-item>`;
}

function choicesCard(view, send) {
  return html`<ion-card class="package-choices">
    ${view.packageLimit ? chooser(view.packageLimit, 'packageLimitChanged', send) : nothing}
    ${view.useRequiredNumbers ? requiredNumbersSwitch(view.useRequiredNumbers, send) : nothing}
    ${chooser(view.multiperiod, 'selectMultiperiod', send)}
  </ion-card>`;
}

class PackageLimitView extends PackageScreenView {
  static screenKind = 'package-limit';

  template(view) {
    const send = (event) => this.send(event);
    return this.frame(
      view,
      [
        segment(view.mode, 'packageAllModeChanged', 'mode-segment', send),
        choicesCard(view, send),
        view.requiredSegment
          ? segment(view.requiredSegment, 'selectingRequiredNumbersChanged', 'required-segment', send)
          : nothing,
        numberGrid(view.grid, send),
      ],
      [
        { label: view.clearLabel, enabled: true, op: 'clear', className: 'clear-button' },
        { label: view.packageLabel, enabled: view.packageEnabled, op: 'package', className: 'package-button' },
      ],
    );
  }
}

customElements.define('app-package-limit', PackageLimitView);
