// The base of every screen view. A view opens its C++ screen model when it enters the
// page, draws the model's view JSON with its template, sends each operator action as an
// event, carries out the effects that come back, waits for changes while the model is
// busy, and closes the model when it leaves the page for good. It holds no state a rule
// depends on. A view sets static screenKind, writes template(view), and says in
// screenArgs() what the model is opened with.

import { nothing, render } from 'lit-html';
import { invoke } from './bridge.js';
import { diagnostic } from './log.js';
import { INTERFACE_CANNOT_GO_ON, tellShell } from './shell_link.js';

// Effects need the toolkit's dialogs, its largest part, and the home screen opens with
// none: they load with the first answer that has effects, or once the home screen is
// drawn (prepareViews), whichever comes first.
async function runEffects(effects, send) {
  if (effects.length === 0) return;
  const effectsModule = await import('./effects.js');
  await effectsModule.runEffects(effects, send);
}

export class ScreenView extends HTMLElement {
  static screenKind = '';
  // Where the view gives way when its screen cannot open; null where there is nowhere to
  // go (the home screen), and the interface then cannot go on.
  static fallbackPath = '/home';

  #id = null;
  #openRequested = false;
  #version = 0;
  #closed = false;
  #awaiting = false;
  #calls = Promise.resolve(); // events go out one after another, in order
  #onceUnderWay = null; // the last sendOnce, until its effects have run
  #drawn = Promise.withResolvers();
  #hasDrawn = false;
  #view = null; // the view JSON last drawn

  // The model's inputs; route parameters arrive as properties before the view connects.
  screenArgs() {
    return {};
  }

  // The lit-html template of one view JSON.
  template(/* view */) {
    throw new Error(`${this.localName} has no template`);
  }

  // Called once, after the first view has been drawn.
  firstDrawn() {}

  // Called when the model refused to open (or could not be reached), after the view has
  // given up on it. A screen of the route table gives way to its fallbackPath and leaves
  // the page, or where there is none tells the shell, which gives its fatal report; a
  // dialog closes itself instead.
  async openFailed(error) {
    const fallbackPath = this.constructor.fallbackPath;
    if (!fallbackPath) {
      tellShell(INTERFACE_CANNOT_GO_ON, `the ${this.constructor.screenKind} screen could not open: ${error.message}`);
      return;
    }
    await runEffects([{ kind: 'navigate', path: fallbackPath, direction: 'root' }]);
    this.remove();
  }

  // Called after every drawing, before the effects run: for widgets moved by calls rather
  // than by attributes, such as a slider's current slide.
  afterRender(/* view */) {}

  // Draws the last view JSON again, for a change that is the view's own and not the
  // model's, such as a slider that moved on to other slides.
  redraw() {
    if (this.#view) render(this.template(this.#view), this);
  }

  // Called once, when the view has left the page for good: for widgets that must be
  // taken down, such as a slider's listeners.
  leftPage() {}

  // The router outlet waits for this before its transition, so a screen slides in drawn.
  componentOnReady() {
    return this.#drawn.promise.then(() => this);
  }

  connectedCallback() {
    // Once: a screen moved within the page (the home screen into the frame) connects again.
    if (this.#openRequested) return;
    this.#openRequested = true;
    this.#calls = this.#calls.then(() => this.#open());
  }

  disconnectedCallback() {
    // A move within the page reconnects at once; only a removal closes the model.
    queueMicrotask(() => {
      if (!this.isConnected) this.#close();
    });
  }

  send(event) {
    this.#calls = this.#calls.then(async () => {
      if (this.#closed) return;
      const id = this.#id;
      try {
        await this.#apply(await invoke('screen.send', { id, event }));
      } catch (error) {
        // The op alone: an event may carry what the operator typed, a secret among it.
        diagnostic('screen event refused', this.constructor.screenKind, event.op, error);
        if (error.code === 'no-screen') await this.#reopen(id);
      }
    });
    return this.#calls;
  }

  // For a tap that makes something the operator wants once (an order, a prompt, a print
  // window): while the last such event and its effects are under way, a further tap is
  // dropped. The model refuses a second order by itself; this spares it the traffic.
  sendOnce(event) {
    if (this.#onceUnderWay) return this.#onceUnderWay;
    this.#onceUnderWay = this.send(event).finally(() => {
      this.#onceUnderWay = null;
    });
    return this.#onceUnderWay;
  }

  async #open() {
    const screen = this.constructor.screenKind;
    try {
      const opened = await invoke('screen.open', { screen, args: this.screenArgs() });
      this.#id = opened.id;
      await this.#apply(opened);
    } catch (error) {
      diagnostic('screen could not open', screen, error);
      this.#drawn.resolve();
      this.#closed = true;
      await this.openFailed(error);
    }
  }

  async #apply(answer) {
    if (this.#closed || answer.version < this.#version) return;
    this.#version = answer.version;
    this.#view = answer.view;
    render(this.template(answer.view), this);
    this.#firstDraw();
    await this.afterRender(answer.view);
    if (answer.busy) this.#awaitChanges();
    await runEffects(answer.effects, (event) => this.send(event));
  }

  #firstDraw() {
    if (this.#hasDrawn) return;
    this.#hasDrawn = true;
    this.#drawn.resolve();
    this.firstDrawn();
  }

  async #awaitChanges() {
    if (this.#awaiting) return;
    this.#awaiting = true;
    const id = this.#id;
    try {
      let answer;
      do {
        answer = await invoke('screen.await', { id, after: this.#version });
        await this.#apply(answer);
      } while (answer.busy && !this.#closed && this.#id === id);
    } catch (error) {
      if (!this.#closed) diagnostic('screen update lost', this.constructor.screenKind, error);
      if (error.code === 'no-screen') this.#calls = this.#calls.then(() => this.#reopen(id));
    } finally {
      this.#awaiting = false;
    }
  }

  // The model put the screen away for newer ones (screens a reloaded page left open are
  // closed that way, least recently used first): the view opens it anew, once, and draws
  // what the new one shows.
  async #reopen(lostId) {
    if (this.#closed || this.#id !== lostId) return;
    this.#id = null;
    this.#version = 0;
    await this.#open();
  }

  // A view that has left the page keeps nothing of its screen: its pictures are let go
  // at once (the engine frees a decoded picture when its last element lets go of it, while
  // the element itself lingers until the collector finds it), and its drawing with the
  // view JSON it was made from goes too.
  #release() {
    for (const image of this.querySelectorAll('img')) image.removeAttribute('src');
    this.#view = null;
    render(nothing, this);
  }

  #close() {
    if (this.#closed) return;
    this.#closed = true;
    this.leftPage();
    this.#release();
    this.#calls = this.#calls.then(() => {
      if (this.#id !== null) invoke('screen.close', { id: this.#id }).catch(() => {});
    });
  }
}
