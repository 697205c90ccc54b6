// The root component: the application frame, the route table and the one outlet in
// which the current screen of the stack is shown. Each screen's view is loaded when its
// screen is first shown, or before, once the home screen is up and the counter idle.

import { html, render } from 'lit-html';
import { diagnostic } from './log.js';
import { createScreenStack } from './screen_stack.js';

const ROUTES = [
  { url: '/home', component: 'app-home', load: () => import('./views/home_page.js') },
  {
    url: '/package-system/:lottoType',
    component: 'app-package-system',
    load: () => import('./views/package_system_page.js'),
  },
  {
    url: '/package-limit/:lottoType',
    component: 'app-package-limit',
    load: () => import('./views/package_limit_page.js'),
  },
  {
    url: '/package-smart/:lottoType',
    component: 'app-package-smart',
    load: () => import('./views/package_smart_page.js'),
  },
  {
    url: '/package-groups/:lottoType',
    component: 'app-package-groups',
    load: () => import('./views/package_groups_page.js'),
  },
  { url: '/order-journal', component: 'app-order-journal', load: () => import('./views/order_journal_page.js') },
];

// The outlet asks for a screen by its element name; its module is loaded on first use.
const loadView = (component) => ROUTES.find((route) => route.component === component).load();

// Loads the effects (the first tile's dialogs need them) and then the views of every route,
// one after another while nothing else is under way, so the first dialog and the first
// entry of a package screen draw without waiting for their modules. Called once the home
// screen is drawn.
export async function prepareViews() {
  const modules = [{ name: 'effects', load: () => import('./effects.js') }];
  for (const route of ROUTES) modules.push({ name: route.component, load: route.load });
  for (const { name, load } of modules) {
    await new Promise((resolve) => setTimeout(resolve));
    await load().catch((error) => diagnostic('a view could not be prepared', name, error));
  }
}

// A path no route names goes home; the empty path only by the redirect.
const goHome = () => ({ redirect: '/home' });

class AppRoot extends HTMLElement {
  connectedCallback() {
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
  }
}

export function defineAppRoot() {
  customElements.define('app-root', AppRoot);
}
