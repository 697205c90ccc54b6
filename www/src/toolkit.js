// The toolkit's start: its configuration, then the frame's elements (application, router,
// outlet), which take over the frame the root component drew. Whatever first needs the
// toolkit imports this: the views' preparation once the home screen is up, a screen opened
// at another address, or a dialog asked for before either.

import { initialize } from '@ionic/core/components';
import { defineCustomElement as defineApp } from '@ionic/core/components/ion-app.js';
import { defineCustomElement as defineRoute } from '@ionic/core/components/ion-route.js';
import { defineCustomElement as defineRouteRedirect } from '@ionic/core/components/ion-route-redirect.js';
import { defineCustomElement as defineRouter } from '@ionic/core/components/ion-router.js';
import { defineCustomElement as defineRouterOutlet } from '@ionic/core/components/ion-router-outlet.js';

initialize();
for (const define of [defineApp, defineRouterOutlet, defineRoute, defineRouteRedirect, defineRouter]) define();
