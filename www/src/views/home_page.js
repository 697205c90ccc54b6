// HomePage's view: the game selector and the package tiles, as the model lays them out.
// It is the first screen and is drawn before the toolkit has started, so it is made of
// plain elements in the toolkit's look (home_page.css): a bar with the title and 今日紀錄,
// the content over the page's background picture, and the footer bar.

import { html, nothing } from 'lit-html';
import { live } from 'lit-html/directives/live.js';
import { invoke } from '../screen/bridge.js';
import { ScreenView } from '../screen/screen_view.js';
import { HOME_SCREEN_DRAWN, tellShell } from '../screen/shell_link.js';

// Settles once the picture has arrived, or failed to. The engine decodes pictures of a
// tile's size as it paints them, so the next frame shows them; asking it to decode them
// first would hold the first screen back by a frame or more.
function pictureArrived(img) {
  if (img.complete) return Promise.resolve();
  return new Promise((resolve) => {
    img.addEventListener('load', resolve, { once: true });
    img.addEventListener('error', resolve, { once: true });
  });
}

class HomePageView extends ScreenView {
  static screenKind = 'home';
  static fallbackPath = null;

  template(view) {
    return html`
      <header class="home-bar">
        <div class="home-title">${view.title}</div>
        <button class="bar-button journal-button" @click=${() => this.send({ op: 'openJournal' })}>
          ${view.journalLabel}
        </button>
        <button class="bar-button settings-button" @click=${() => this.send({ op: 'openSettings' })}>
          ${view.settingsLabel}
        </button>
      </header>
      ${view.setup ? this.setupLine(view.setup) : nothing}
      <main class="home-content">
        <h1 class="home-heading">${view.heading}</h1>
        <div class="game-selector" role="radiogroup">
          ${view.lottoTypes.map((option) => this.gameOption(option, view.selectedLottoType))}
        </div>
        <!-- The game the model laid these tiles out for: the selector shows a tapped game at
          once, the tiles only when the model answers. -->
        <div class="tile-grid" data-lotto-type=${view.selectedLottoType}>
          ${view.rows.map((row) => this.tileRow(row))}
        </div>
      </main>
      <footer class="home-bar home-footer">${view.footer}</footer>
      ${view.packageAllOpen ? html`<div class="run-shield"></div>` : nothing}
    `;
  }

  // What the counter lacks before a sale, and the way to 設定.
  setupLine(setup) {
    return html`<div class="setup-line" role="status">
      <span class="setup-text">${setup.text}</span>
      <button class="setup-action" @click=${() => this.send({ op: 'openSettings' })}>${setup.action}</button>
    </div>`;
  }

  // A radio button shows the tapped game at once; the model's answer sets it back when
  // it keeps its game (while an order is open).
  gameOption(option, selectedLottoType) {
    return html`<label class="game-option"
      ><input
        type="radio"
        name="game"
        value=${option.value}
        .checked=${live(option.value === selectedLottoType)}
        @change=${() => this.send({ op: 'selectLottoType', lottoType: option.value })}
      /><span>${option.label}</span></label
    >`;
  }

  // Buttons, so that Tab reaches each tile and Enter or Space opens it.
  tileRow(tiles) {
    return html`<div class="tile-row">
      ${tiles.map(
        (tile) =>
          html`<button
            type="button"
            class="tile-cell"
            data-tile=${tile.id}
            @click=${() => this.send({ op: 'clickTile', tile: tile.id })}
          >
            <img src=${tile.image} alt=${tile.name} />
          </button>`,
      )}
    </div>`;
  }

  // The host starts its clock and its screenshots from this: the home screen with its
  // selector and tile pictures on the page.
  async firstDrawn() {
    // Shown again after another screen (設定 among them): the setup is read again.
    this.addEventListener('ionViewWillLeave', () =>
      this.addEventListener('ionViewWillEnter', () => this.send({ op: 'checkSetup' }), { once: true }),
    );
    await Promise.all([...this.querySelectorAll('img')].map(pictureArrived));
    // The next frame paints them; the one after it begins once that one is on the screen.
    for (let frame = 0; frame < 2; frame++) await new Promise((resolve) => requestAnimationFrame(resolve));
    await invoke('app.ready', { screen: 'home' });
    tellShell(HOME_SCREEN_DRAWN);
  }
}

customElements.define('app-home', HomePageView);
