// The smart package's waits in Chromium through the development server, with the issuing
// stand-in on loopback: from the home tile's click to the guarantees' buttons drawn with
// the wheel table in (the first entry of the server reads the table; later entries use
// it), and from the click on 中七保六 over 18 numbers (2,931 lines) to the first QR page
// on the screen. Each time is taken in the page, from the click's arrival to the frame.
// Run after the build: node bench/smart_package/browser.mjs

import { clickAndNoteTheTime } from '../../tests/e2e/first_page_timing.mjs';
import { startSession } from '../../tests/e2e/harness.mjs';
import { startStandins } from '../../tests/e2e/standins.mjs';
import { clickBalls, hitButton, SMART } from '../../tests/e2e/smart_package.mjs';

const LATER_ENTRIES = 5;
const LARGEST_PRESSES = 3;
const TILE = 'app-home .tile-cell[data-tile="packagesmart"]';
const RESULT = 'app-qrcode-result';

// Clicks selector and resolves with the milliseconds until, in a frame, the smart
// package's buttons are ready, with when the screen was first drawn ('buttons'), or the
// result screen's first page is on the screen ('firstPage').
async function timeClick(page, selector, until) {
  await clickAndNoteTheTime(page, selector);
  const reached = (wanted) =>
    page
      .waitForFunction(
        ([what, smart, result]) => {
          const image = document.querySelector(`${result} .qrcode-image`);
          const shown = {
            screen: () => document.querySelector(`${smart} .hit-button`),
            buttons: () =>
              document.querySelector(`${smart} .hit-button`) && !document.querySelector(`${smart} .progress-overlay`),
            firstPage: () =>
              image && image.complete && image.naturalWidth === 275 && image.getBoundingClientRect().width > 0,
          }[what]();
          return shown && Math.round(performance.now() - window.clickArrivedAt);
        },
        [wanted, SMART, RESULT],
        { timeout: 60000, polling: 'raf' },
      )
      .then((handle) => handle.jsonValue());
  if (until === 'firstPage') return reached('firstPage');
  const drawn = await reached('screen');
  return `${await reached('buttons')} (drawn at ${drawn})`;
}

const standins = await startStandins();
const session = await startSession();
try {
  const page = await session.openPage('/home');
  await page.waitForSelector(TILE);
  const first = await timeClick(page, TILE, 'buttons');
  const later = [];
  for (let entry = 0; entry < LATER_ENTRIES; entry++) {
    await page.click(`${SMART} ion-back-button`);
    await page.waitForSelector(SMART, { state: 'detached' });
    later.push(await timeClick(page, TILE, 'buttons'));
  }
  await clickBalls(
    page,
    Array.from({ length: 18 }, (_, i) => i + 1),
  );
  const presses = [];
  for (let press = 0; press < LARGEST_PRESSES; press++) {
    presses.push(await timeClick(page, hitButton(7, 6), 'firstPage'));
    await page.click(`${RESULT} .close-button`);
    await page.waitForSelector(RESULT, { state: 'detached' });
  }
  console.log(`first entry: buttons ready ${first} ms after the tile's click`);
  console.log(`later entries: ${later.join(', ')} ms`);
  console.log(`中七保六 over 18 numbers (2931 lines): first QR page ${presses.join(', ')} ms after the click`);
} finally {
  await session.close();
  standins.stop();
}
