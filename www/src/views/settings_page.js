// SettingsPage's view (設定): a file that cannot be used, with its way out; the settings,
// each in a field with what it takes and why a change was refused; and the two secrets,
// shown only as 已設定 or 未設定, each with a field to type a new one in. What is typed goes
// to the model as it stands when 儲存 or Enter is pressed; a secret's field is emptied the
// moment its text is taken, so the page keeps no secret.

import { defineCustomElement as defineButton } from '@ionic/core/components/ion-button.js';
import { defineCustomElement as defineContent } from '@ionic/core/components/ion-content.js';
import { defineCustomElement as defineInput } from '@ionic/core/components/ion-input.js';
import { defineCustomElement as defineItem } from '@ionic/core/components/ion-item.js';
import { defineCustomElement as defineList } from '@ionic/core/components/ion-list.js';
import { defineCustomElement as defineListHeader } from '@ionic/core/components/ion-list-header.js';
import { defineCustomElement as defineNote } from '@ionic/core/components/ion-note.js';
import { html } from 'lit-html';
import { classMap } from 'lit-html/directives/class-map.js';
import { backHeader } from '../screen/back_header.js';
import { ScreenView } from '../screen/screen_view.js';

for (const define of [defineButton, defineContent, defineInput, defineItem, defineList, defineListHeader, defineNote])
  define();

// The toolkit shows a field's error text only on a field marked invalid and touched; the
// classes it gives the field itself stay.
const fieldClass = (field) => classMap({ 'ion-invalid': Boolean(field.error), 'ion-touched': Boolean(field.error) });

class SettingsView extends ScreenView {
  static screenKind = 'settings';

  template(view) {
    return html`
      ${backHeader(view)}
      <ion-content class="bg-image settings-content">
        <div class="settings-column">
          ${view.problems.map((problem) => this.#problem(problem))}
          ${view.settings.length ? this.#settingsList(view.settings) : ''}
          ${view.secrets.length ? this.#secretsList(view.secrets, view.secretStore) : ''}
        </div>
      </ion-content>
    `;
  }

  #settingsList(settings) {
    return html`<ion-list class="settings-list" inset>${settings.map((field) => this.#setting(field))}</ion-list>`;
  }

  #secretsList(secrets, secretStore) {
    return html`<ion-list class="settings-list secrets-list" inset>
      ${secrets.map((field) => this.#secret(field))}
      <ion-note class="secret-store">${secretStore}</ion-note>
    </ion-list>`;
  }

  #problem(problem) {
    return html`<div class="settings-problem" role="alert">
      <div class="settings-problem-text">
        ${problem.text}
        <div class="settings-problem-hint">${problem.hint}</div>
      </div>
      <ion-button
        class="start-again"
        data-what=${problem.action.what}
        @click=${() => this.sendOnce({ op: 'startAgain', what: problem.action.what })}
        >${problem.action.label}</ion-button
      >
    </div>`;
  }

  #setting(field) {
    return html`<ion-item class="setting" data-name=${field.name}>
      <ion-input
        class=${fieldClass(field)}
        label=${field.label}
        label-placement="stacked"
        inputmode=${field.inputMode}
        placeholder=${field.placeholder}
        helper-text=${field.hint}
        error-text=${field.error ?? ''}
        .value=${field.value}
        @keydown=${(event) => event.key === 'Enter' && this.#save(field.name)}
      ></ion-input>
      <ion-button slot="end" class="save-button" @click=${() => this.#save(field.name)}>${field.saveLabel}</ion-button>
      <ion-button slot="end" fill="outline" class="clear-button" @click=${() => this.#clear(field.name)}
        >${field.clearLabel}</ion-button
      >
    </ion-item>`;
  }

  #secret(field) {
    return html`<ion-item class="secret" data-name=${field.name}>
      <ion-input
        class=${fieldClass(field)}
        type="password"
        autocomplete="off"
        label=${field.label}
        label-placement="stacked"
        placeholder=${field.placeholder}
        helper-text=${field.hint}
        error-text=${field.error ?? ''}
        @keydown=${(event) => event.key === 'Enter' && this.#save(field.name)}
      ></ion-input>
      <ion-note slot="end" class=${field.isSet ? 'secret-set' : 'secret-unset'}>${field.state}</ion-note>
      <ion-button slot="end" class="save-button" @click=${() => this.#save(field.name)}>${field.saveLabel}</ion-button>
      <ion-button
        slot="end"
        fill="outline"
        class="clear-button"
        ?disabled=${!field.isSet}
        @click=${() => this.#clear(field.name)}
        >${field.clearLabel}</ion-button
      >
    </ion-item>`;
  }

  // Sends the field's text as it stands; a secret's field lets go of it at once.
  #save(name) {
    const input = this.querySelector(`[data-name="${name}"] ion-input`);
    const value = String(input.value ?? '');
    if (input.type === 'password') input.value = '';
    this.send({ op: 'save', name, value });
  }

  #clear(name) {
    this.sendOnce({ op: 'clear', name });
  }
}

customElements.define('app-settings', SettingsView);
