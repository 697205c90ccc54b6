// The views of the package screens still to come: only their header, the title the model
// gives and a back button to the home screen.

import { nothing } from 'lit-html';
import { PackageScreenView } from '../package_screen_view.js';

for (const kind of ['package-smart']) {
  customElements.define(`app-${kind}`, class extends PackageScreenView {
    static screenKind = kind;

    template(view) {
      return this.frame(view, nothing, []);
    }
  });
}
