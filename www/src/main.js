// Start of the interface: the toolkit, the frame's elements, then the root component.
// The home screen's view comes with this first script, so the first screen waits for no
// further module; every other view is loaded later (app_root.js).

import { initialize } from '@ionic/core/components';
import { defineCustomElement as defineApp } from '@ionic/core/components/ion-app.js';
import { defineCustomElement as defineRoute } from '@ionic/core/components/ion-route.js';
import { defineCustomElement as defineRouteRedirect } from '@ionic/core/components/ion-route-redirect.js';
import { defineCustomElement as defineRouter } from '@ionic/core/components/ion-router.js';
import { defineCustomElement as defineRouterOutlet } from '@ionic/core/components/ion-router-outlet.js';
import { defineAppRoot } from './app_root.js';
import './views/home_page.js';

initialize();
for (const define of [defineApp, defineRouter, defineRoute, defineRouteRedirect, defineRouterOutlet]) define();
defineAppRoot();
