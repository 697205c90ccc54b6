// Start of the interface: the root component and the home screen's view, and none of the
// toolkit. The home screen is drawn from plain elements in the toolkit's look, so the first
// screen waits for none of the toolkit's start; the toolkit and its frame come in once home
// is up (its view says so by an event), and every other view after them (app_root.js).

import { HOME_SCREEN_DRAWN, INTERFACE_CANNOT_GO_ON, provideShellServices } from '../screen/shell_link.js';
import { defineAppRoot, prepareViews, startToolkit } from './app_root.js';
import { reportFatal } from './fatal.js';
import { loadResultView } from './routes.js';
import '../views/home_page.js';

// The layers below reach the shell only through these (shell_link.js), set before any
// screen opens.
provideShellServices({ startToolkit, loadResultView });
document.addEventListener(HOME_SCREEN_DRAWN, () => prepareViews());
document.addEventListener(INTERFACE_CANNOT_GO_ON, (event) => reportFatal(event.detail));
defineAppRoot();
