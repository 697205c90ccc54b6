// PackageSystemPage's view: the order choices, the number grid and the two buttons.

import { numberGrid } from '../package_parts/number_grid.js';
import { packageChoices } from '../package_parts/package_choices.js';
import { PackageScreenView } from '../package_parts/package_screen_view.js';

class PackageSystemView extends PackageScreenView {
  static screenKind = 'package-system';

  template(view) {
    const send = (event) => this.send(event);
    return this.frame(
      view,
      [packageChoices(view.choices, send), numberGrid(view.grid, send)],
      [
        { label: view.clearLabel, enabled: true, op: 'clear', className: 'clear-button' },
        { label: view.packageLabel, enabled: view.packageEnabled, op: 'package', className: 'package-button' },
      ],
    );
  }
}

customElements.define('app-package-system', PackageSystemView);
