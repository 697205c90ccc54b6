// The root component: the application frame, the routes (routes.js) and the one outlet in
// which the current screen of the stack is shown. Each screen's view is loaded when its
// screen is first shown, or before, once the home screen is up and the counter idle.
// When the interface starts on the home screen (the desktop program always does), that
// screen is drawn on its own, before the toolkit has started. Once it has, the frame is
// drawn, the screen moved into its outlet, and the outlet takes it as its first screen
// (screen_stack.js).

import { html, render } from 'lit-html';
import { diagnostic } from '../screen/log.js';
import { ROUTES, loadView } from './routes.js';
import { createScreenStack } from './screen_stack.js';

let toolkitStarted = null;

// Starts the toolkit and draws the frame, once; settles when the router has shown its
// first screen, from when it takes navigation.
export function startToolkit() {
  toolkitStarted ??= import('./toolkit.js').then(() => document.querySelector('app-root').drawFrame());
  return toolkitStarted;
}

// Starts the toolkit, then loads the effects (the first tile's dialogs need them) and the
// views of every route, one after another while nothing else is under way, and last has
// the toolkit's elements start, so the first dialog and the first entry of a package
// screen draw without waiting for their modules or their elements' start. Called once the
// home screen is drawn.
export async function prepareViews() {
  const modules = [
    { name: 'toolkit', load: startToolkit },
    { name: 'effects', load: () => import('../screen/effects.js') },
  ];
  for (const route of ROUTES) modules.push({ name: route.component, load: route.load });
  modules.push({
    name: 'screen elements',
    load: () => import('./toolkit.js').then((toolkit) => toolkit.warmUpScreenElements()),
  });
  for (const { name, load } of modules) {
    await new Promise((resolve) => setTimeout(resolve));
    await load().catch((error) => diagnostic('a view could not be prepared', name, error));
  }
}

// A path no route names goes home; the empty path only by the redirect.
const goHome = () => ({ redirect: '/home' });

class AppRoot extends HTMLElement {
  connectedCallback() {
    // The empty path is the home screen's; the router would only redirect it there.
    if (location.pathname === '/') history.replaceState(history.state, '', '/home');
    if (location.pathname !== '/home') {
      startToolkit();
      return;
    }
    const home = document.createElement('app-home');
    home.classList.add('ion-page');
    this.append(home);
  }

  drawFrame() {
    const firstScreen = this.querySelector(':scope > app-home');
    render(
      html`<ion-app>
        <ion-router .useHash=${false}>
          <ion-route-redirect from="/" to="/home"></ion-route-redirect>
          ${ROUTES.map((route) => html`<ion-route url=${route.url} component=${route.component}></ion-route>`)}
          <ion-route url="/:unknownPath" component="app-home" .beforeEnter=${goHome}></ion-route>
        </ion-router>
        <ion-router-outlet .delegate=${createScreenStack(loadView)}></ion-router-outlet>
      </ion-app>`,
      this,
    );
    const router = this.querySelector('ion-router');
    const firstShown = new Promise((resolve) => router.addEventListener('ionRouteDidChange', resolve, { once: true }));
    // Into the outlet in the same task, so that no frame shows the screen outside it.
    if (firstScreen) this.querySelector('ion-router-outlet').append(firstScreen);
    return firstShown;
  }
}

export function defineAppRoot() {
  customElements.define('app-root', AppRoot);
}
