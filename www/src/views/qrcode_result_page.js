// QrcodeResultPage's view, shown as a modal dialog over the screen that opened it: the
// pages with their QR symbols, the page selector and the swipeable slider kept in step
// with the model's pageIndex, "列印" and "關閉". The slider holds only the slides near the
// current page: an order of hundreds of pages draws and measures three slides, not all.

import { defineCustomElement as defineButton } from '@ionic/core/components/ion-button.js';
import { defineCustomElement as defineButtons } from '@ionic/core/components/ion-buttons.js';
import { defineCustomElement as defineContent } from '@ionic/core/components/ion-content.js';
import { defineCustomElement as defineFooter } from '@ionic/core/components/ion-footer.js';
import { defineCustomElement as defineHeader } from '@ionic/core/components/ion-header.js';
import { defineCustomElement as defineLabel } from '@ionic/core/components/ion-label.js';
import { defineCustomElement as defineTitle } from '@ionic/core/components/ion-title.js';
import { defineCustomElement as defineToolbar } from '@ionic/core/components/ion-toolbar.js';
import { html, nothing } from 'lit-html';
import { repeat } from 'lit-html/directives/repeat.js';
import { styleMap } from 'lit-html/directives/style-map.js';
import { unsafeStatic, html as staticHtml } from 'lit-html/static.js';
import Swiper from 'swiper';
import { Virtual } from 'swiper/modules';
import { runEffects } from '../screen/effects.js';
import { progressOverlay } from '../screen/progress_overlay.js';
import { closeResultDialog, widenResultDialog } from '../screen/result_dialog.js';
import { ScreenView } from '../screen/screen_view.js';

for (const define of [
  defineButton,
  defineButtons,
  defineContent,
  defineFooter,
  defineHeader,
  defineLabel,
  defineTitle,
  defineToolbar,
])
  define();

// While the dialog first shows its pages it is widened, then returns to its own width.
const WIDE_DIALOG_MILLISECONDS = 500;

class QrcodeResultView extends ScreenView {
  static screenKind = 'qrcode-result';

  #pagesShown = false;
  #revealedPage = 0;
  // The slider works on the slides lit-html draws: made once the pages show, told when
  // their number changes, destroyed with the view. It says which pages to draw as slides
  // (from, to) and how far along its track they stand (offset, in pixels).
  #swiper = null;
  #slideCount = 0;
  #slidesShown = { from: 0, to: -1, offset: 0 };
  #pageIndex = 0; // the model's, as last drawn
  // While the operator holds the slider, or a page they swiped to is not yet the model's,
  // updates drawn meanwhile (pictures finished in the background) must not move it back.
  #touching = false;
  #swipesInFlight = 0;
  // The slider's size is the view's to follow (the dialog narrows once its first pages have
  // shown): one that changed while the operator held it, or while it slid to a page, is
  // measured again only once it stands still. Measured mid-swipe, it would move the swipe's
  // start onto the next page, and the swipe would carry on to the one after.
  #sizeObserver = new ResizeObserver(() => {
    this.#resized = true;
    this.#fitSlider();
  });
  #resized = false;

  screenArgs() {
    return { order: this.order };
  }

  // An order the model refuses closes the dialog and says why in the alert the opening
  // screen gave for it: the operator is never left before an empty dialog.
  async openFailed(error) {
    await closeResultDialog(this);
    // The model's refusal is said as it is; a call the model never answered (the bridge
    // gone), in the model's words for that.
    const { header, button, unanswered } = this.refusedAlert;
    const message = error.code === 'bad-arguments' ? error.message : unanswered;
    await runEffects([{ kind: 'alert', header, button, message }]);
  }

  template(view) {
    const shown = !view.loading;
    if (shown && !this.#pagesShown) this.#firstPagesShown();
    return html`
      <ion-header>
        <ion-toolbar>
          <ion-title>${view.title}</ion-title>
          <ion-buttons slot="end">
            <ion-button class="close-button" @click=${() => this.#close()}>${view.closeLabel}</ion-button>
          </ion-buttons>
        </ion-toolbar>
      </ion-header>
      <ion-content class="bg-image qrcode-result"> ${shown ? this.#pageArea(view) : nothing} </ion-content>
      <ion-footer>
        <ion-toolbar>
          <ion-button
            class="print-button"
            expand="full"
            ?disabled=${!view.printEnabled}
            @click=${() => this.sendOnce({ op: 'print' })}
          >
            ${view.printLabel}
          </ion-button>
        </ion-toolbar>
      </ion-footer>
      ${progressOverlay(view.progress, { label: view.stopWaitingLabel, run: () => this.#close() })}
    `;
  }

  // "關閉", and the waiting layer's button: the dialog goes, which closes the model; an
  // answer still on its way is then dropped.
  #close() {
    closeResultDialog(this);
  }

  // The model sends lines and pictures only for the current page and its neighbours, the
  // same pages the slider asks to be drawn.
  #pageArea(view) {
    return html`
      <div class="page-selector" role="tablist" @click=${(e) => this.#choosePage(e, view)}>
        ${view.pages.map(
          (page, index) =>
            html`<button
              class="page-button"
              role="tab"
              value=${index}
              aria-selected=${index === view.pageIndex ? 'true' : 'false'}
            >
              ${page.label}
            </button>`,
        )}
      </div>
      <div class="swiper page-slider">
        <div class="swiper-wrapper">${this.#slides(view)}</div>
      </div>
    `;
  }

  // Each slide keeps its element while it stays in the window, so its picture is not
  // loaded again when the operator swipes on.
  #slides(view) {
    const { from, to, offset } = this.#slidesShown;
    const position = styleMap({ left: `${offset}px` });
    return repeat(
      view.pages.slice(from, to + 1),
      (page, shown) => from + shown,
      (page, shown) =>
        html`<div class="swiper-slide" data-swiper-slide-index=${from + shown} style=${position}>
          ${page.lines ? this.#slide(view.heading, page, view.hint) : nothing}
        </div>`,
    );
  }

  #slide(heading, page, hint) {
    const level = unsafeStatic(`h${heading.level}`);
    return html`<div class="qrcode-slide">
      ${staticHtml`<${level} class="order-heading">${heading.text}</${level}>`}
      <img class="qrcode-image" width="275" height="275" alt="QR Code" src=${page.image ?? nothing} />
      <div class="draw-lines">${page.lines.map((line) => html`<div class="text-row">${line}</div>`)}</div>
      <div class="text-row page-position">${page.position}</div>
      <div class="text-row brightness-hint">${hint}</div>
    </div>`;
  }

  #choosePage(event, view) {
    const button = event.target.closest('.page-button');
    const index = Number(button?.value);
    if (!button || index === view.pageIndex) return;
    this.send({ op: 'changePage', index });
  }

  #swiped(swiper) {
    if (swiper.activeIndex === this.#pageIndex) return;
    this.#swipesInFlight += 1;
    this.send({ op: 'changePage', index: swiper.activeIndex }).finally(() => {
      this.#swipesInFlight -= 1;
      this.#showModelPage();
    });
  }

  #fitSlider() {
    const swiper = this.#swiper;
    if (!this.#resized || !swiper || this.#touching || swiper.animating) return;
    this.#resized = false;
    swiper.update();
  }

  #showModelPage() {
    const swiper = this.#swiper;
    if (!swiper || this.#touching || this.#swipesInFlight > 0) return;
    if (swiper.activeIndex !== this.#pageIndex) swiper.slideTo(this.#pageIndex);
  }

  // After every drawing the slider and the selector show the model's page.
  afterRender(view) {
    this.#pageIndex = view.pageIndex;
    const slider = this.querySelector('.page-slider');
    if (!slider || view.loading) return;
    this.#revealSelectedButton(view.pageIndex);
    if (!this.#swiper) this.#createSlider(slider, view);
    else if (this.#slideCount !== view.pages.length) {
      this.#swiper.virtual.slides = pageIndexes(view.pages.length);
      this.#swiper.virtual.update(true);
    }
    this.#slideCount = view.pages.length;
    this.#showModelPage();
  }

  #createSlider(slider, view) {
    this.#swiper = new Swiper(slider, {
      modules: [Virtual],
      initialSlide: view.pageIndex,
      resizeObserver: false,
      updateOnWindowResize: false,
      // The slider draws through this view: it says which slides it needs, and reads them
      // back once they are drawn.
      virtual: {
        enabled: true,
        slides: pageIndexes(view.pages.length),
        renderExternal: ({ from, to, offset }) => {
          this.#slidesShown = { from, to, offset };
          this.redraw();
        },
      },
      on: {
        slideChange: (swiper) => this.#swiped(swiper),
        touchStart: () => {
          this.#touching = true;
        },
        touchEnd: () => {
          this.#touching = false;
          this.#showModelPage();
          // Once the slider has answered the swipe, which it does after this event.
          queueMicrotask(() => this.#fitSlider());
        },
        transitionEnd: () => this.#fitSlider(),
      },
    });
    this.#sizeObserver.observe(slider);
  }

  leftPage() {
    this.#sizeObserver.disconnect();
    this.#swiper?.destroy();
    this.#swiper = null;
  }

  #revealSelectedButton(pageIndex) {
    if (pageIndex === this.#revealedPage) return;
    this.#revealedPage = pageIndex;
    const selector = this.querySelector('.page-selector');
    const button = selector?.children[pageIndex];
    if (button) selector.scrollTo({ left: button.offsetLeft - (selector.clientWidth - button.offsetWidth) / 2 });
  }

  #firstPagesShown() {
    this.#pagesShown = true;
    widenResultDialog(this, WIDE_DIALOG_MILLISECONDS);
  }
}

const pageIndexes = (count) => Array.from({ length: count }, (_, index) => index);

customElements.define('app-qrcode-result', QrcodeResultView);
