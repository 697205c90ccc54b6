// Click-to-frame times of the number grid in Chromium through the development server:
// 200 mouse clicks on balls 01..10 of a 649 system package screen, each timed in the page
// (measure.js). Run after the build: node bench/grid_latency/browser.mjs

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from '../../tests/e2e/harness.mjs';

const CLICKS = 200;
const BALLS = 10;
const here = path.dirname(fileURLToPath(import.meta.url));

const session = await startSession();
try {
  const page = await session.openPage('/package-system/649');
  await page.waitForSelector('app-package-system .number-grid .ball');
  await page.evaluate(readFileSync(path.join(here, 'measure.js'), 'utf8')); // past the page's own policy
  const samples = [];
  for (let click = 0; click < CLICKS; click++) {
    const selector = `app-package-system .ball[data-index="${click % BALLS}"]`;
    const timed = await page.evaluateHandle(
      (s) => ({ done: window.qm73GridLatency.watch(document.querySelector(s)) }),
      selector,
    );
    await page.click(selector);
    samples.push(await page.evaluate((t) => t.done, timed));
  }
  console.log(`Chromium grid-latency ${await page.evaluate((s) => window.qm73GridLatency.summary(s), samples)}`);
} finally {
  await session.close();
}
