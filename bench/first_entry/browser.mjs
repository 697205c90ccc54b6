// The first entry of each package screen after the home screen is up, in Chromium through
// the development server: a fresh page per screen, left idle for a moment once home
// reports ready (as the counter is between customers), then the tile's click to the frame
// that shows the screen drawn (its number grid, or for 立柱包牌 its header, whose grid is in
// a dialog). Each time is taken in the page, from the click's arrival to the frame.
// Run after the build: node bench/first_entry/browser.mjs

import { clickAndNoteTheTime } from '../../tests/e2e/first_page_timing.mjs';
import { startSession } from '../../tests/e2e/harness.mjs';

const IDLE_MILLISECONDS = 1000;
const SCREENS = [
  { tile: 'packagesystem', drawn: 'app-package-system .ball' },
  { tile: 'packagelimit', drawn: 'app-package-limit .ball' },
  { tile: 'packagesmart', drawn: 'app-package-smart .ball' },
  { tile: 'packagecylinder', drawn: 'app-package-groups ion-title' },
];

async function firstEntry(session, { tile, drawn }) {
  const page = await session.openPage('/home');
  try {
    await page.waitForRequest((request) => request.url().endsWith('/bridge/app.ready'));
    await page.waitForTimeout(IDLE_MILLISECONDS);
    await clickAndNoteTheTime(page, `app-home .tile-cell[data-tile="${tile}"]`);
    const since = await page.waitForFunction(
      (selector) => document.querySelector(selector) && Math.round(performance.now() - window.clickArrivedAt),
      drawn,
      { timeout: 60000, polling: 'raf' },
    );
    return since.jsonValue();
  } finally {
    await page.close();
  }
}

const session = await startSession();
try {
  for (const screen of SCREENS) {
    console.log(`${screen.tile}: first entry drawn ${await firstEntry(session, screen)} ms after the tile's click`);
  }
} finally {
  await session.close();
}
