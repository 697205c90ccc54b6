// The group package's picker dialog "立柱選號" (src/screens/group_picker.h), drawn inside the
// screen's view as a modal that the model opens and closes. The number grid is the shared
// view piece; for "638" its zone-2 slot holds the dialog's zone-2 mode segment.

import { defineCustomElement as defineModal } from '@ionic/core/components/ion-modal.js';
import { html, nothing } from 'lit-html';
import { numberGrid } from './number_grid.js';
import { optionSegment } from './option_segment.js';

defineModal();

function footerButton(label, className, onClick) {
  return html`<ion-button class=${className} expand="block" @click=${onClick}>${label}</ion-button>`;
}

// send(event) reaches the screen model. Any close the model did not order (the backdrop,
// the Escape key) is a close without 確定; after one it did order, the model ignores it.
export function groupPicker(picker, send) {
  const zone2Segment = picker.zone2Mode
    ? optionSegment(picker.zone2Mode, {
        className: 'modal-zone2-mode',
        onChoose: (value) => send({ op: 'selectModalZone2Mode', value }),
      })
    : nothing;
  const close = (confirm) => send({ op: 'closePicker', confirm });
  return html`<ion-modal class="group-picker-modal" .isOpen=${picker.open} @ionModalDidDismiss=${() => close(false)}>
    <ion-header>
      <ion-toolbar>
        <ion-title>${picker.title}</ion-title>
        <ion-buttons slot="end">
          <ion-button class="picker-close" @click=${() => close(false)}>${picker.closeLabel}</ion-button>
        </ion-buttons>
      </ion-toolbar>
    </ion-header>
    <ion-content class="group-picker">
      ${optionSegment(picker.groups, {
        className: 'group-segment',
        scrollable: true,
        onChoose: (value) => send({ op: 'selectGroup', value }),
      })}
      ${numberGrid(picker.grid, send, zone2Segment)}
    </ion-content>
    <ion-footer>
      <ion-toolbar class="group-picker-footer">
        <div class="picker-button-row">
          ${footerButton(picker.selectRemainingLabel, 'select-remaining', () => send({ op: 'selectRemaining' }))}
          ${footerButton(picker.clearGroupLabel, 'clear-group', () => send({ op: 'clearGroup' }))}
        </div>
        <div class="picker-button-row">
          ${footerButton(picker.cancelLabel, 'picker-cancel', () => close(false))}
          ${footerButton(picker.okLabel, 'picker-ok', () => close(true))}
        </div>
      </ion-toolbar>
    </ion-footer>
  </ion-modal>`;
}
