// PackageGroupsPage's view: the order choices, the seven group rows with their 主支 marks,
// for "638" the 第二區 row, the two buttons, and the picker dialog.

import { defineCustomElement as defineCheckbox } from '@ionic/core/components/ion-checkbox.js';
import { html, nothing } from 'lit-html';
import { live } from 'lit-html/directives/live.js';
import { groupPicker } from '../package_parts/group_picker.js';
import { optionSegment } from '../package_parts/option_segment.js';
import { packageChoices } from '../package_parts/package_choices.js';
import { PackageScreenView } from '../package_parts/package_screen_view.js';

defineCheckbox();

// A click on a row opens the picker; a click on its checkbox or segment does only that.
const stopHere = (event) => event.stopPropagation();

function requiredMark(required, group, send) {
  return html`<ion-checkbox
    class="required-mark"
    label-placement="start"
    justify="end"
    .checked=${live(required.checked)}
    @click=${stopHere}
    @ionChange=${(event) => send({ op: 'setRequired', group, value: event.detail.checked })}
    >${required.label}</ion-checkbox
  >`;
}

function groupRow(row, group, send) {
  return html`<div class="group-row" data-group=${group} @click=${() => send({ op: 'openPicker', group })}>
    <span class="group-text"><b>${row.label}</b> <span class="group-numbers">${row.numbers}</span></span>
    ${row.required ? requiredMark(row.required, group, send) : nothing}
  </div>`;
}

function zone2Row(row, send) {
  return html`<div class="group-row zone2-row" @click=${() => send({ op: 'openPicker' })}>
    <span class="group-text"
      ><b>${row.label}</b> <b class="zone2-mode-name">${row.modeName}</b>
      <span class="group-numbers">${row.numbers}</span></span
    >
    ${optionSegment(row.mode, { className: 'zone2-mode', onChoose: (value) => send({ op: 'selectZone2Mode', value }) })}
  </div>`;
}

class PackageGroupsView extends PackageScreenView {
  static screenKind = 'package-groups';

  template(view) {
    const send = (event) => this.send(event);
    const rows = html`<ion-card class="group-rows">
        ${view.rows.map((row, group) => groupRow(row, group, send))}
        ${view.zone2Row ? zone2Row(view.zone2Row, send) : nothing}
      </ion-card>
      ${view.notice ? html`<p class="group-notice">${view.notice}</p>` : nothing}`;
    return html`${this.frame(
      view,
      [packageChoices(view.choices, send), rows],
      [
        { label: view.clearLabel, enabled: true, op: 'clear', className: 'clear-button' },
        { label: view.packageLabel, enabled: view.packageEnabled, op: 'package', className: 'package-button' },
      ],
    )}${groupPicker(view.picker, send)}`;
  }
}

customElements.define('app-package-groups', PackageGroupsView);
