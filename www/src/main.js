// Start of the interface: the root component and the home screen's view, and none of the
// toolkit. The home screen is drawn from plain elements in the toolkit's look, so the first
// screen waits for none of the toolkit's start; the toolkit and its frame come in once home
// is up, and every other view after them (app_root.js).

import { defineAppRoot } from './app_root.js';
import './views/home_page.js';

defineAppRoot();
