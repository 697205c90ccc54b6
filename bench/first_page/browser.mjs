// Every package button to its result screen's first QR page, in Chromium through the
// development server with the issuing stand-in on loopback: for each order, five sales in
// a row on one page (the screen keeps its picks when the result screen closes), each
// timed from the click's arrival in the page to the frame that shows the first page's
// symbol, and their median. A full-coverage order is timed from its last 確定.
// Run after the build: node bench/first_page/browser.mjs

import { clickAndNoteTheTime, firstPageVisible } from '../../tests/e2e/first_page_timing.mjs';
import { closePicker, fillGroups, openGroups, openPicker } from '../../tests/e2e/group_picker.mjs';
import { chooseOption, clickBallsOf, closeResult, openPackageScreen } from '../../tests/e2e/package_screens.mjs';
import { clickBalls as clickSmartBalls, hitButton, openSmart } from '../../tests/e2e/smart_package.mjs';
import { startStandins } from '../../tests/e2e/standins.mjs';
import { startSession } from '../../tests/e2e/harness.mjs';

const SALES = 5;
const oneTo = (last) => Array.from({ length: last }, (_, i) => i + 1);
const enabled = (button) => `${button}:not([disabled])`;

// Each order: open(session) resolves with the page ready to sell, and sell(page) with the
// selector of the button whose click sends the order (clicked by the timing).
const ORDERS = [
  {
    name: 'system 649, 16 numbers',
    async open(session) {
      const page = await openPackageScreen(session, 'package-system', '649');
      await clickBallsOf(page, 'app-package-system', oneTo(16));
      return page;
    },
    sell: async () => enabled('app-package-system .package-button'),
  },
  {
    name: 'limit 649, 200,000元 (4,000 lines)',
    async open(session) {
      const page = await openPackageScreen(session, 'package-limit', '649');
      await chooseOption(page, 'app-package-limit', 'choice-packageLimitChanged', '自行設定金額');
      await page.fill('ion-alert input', '200000');
      await page.click('ion-alert .alert-button:has-text("確定")');
      await page.waitForSelector('ion-alert', { state: 'detached' });
      await clickBallsOf(page, 'app-package-limit', oneTo(49));
      return page;
    },
    sell: async () => enabled('app-package-limit .package-button'),
  },
  {
    name: 'smart 649, 18 numbers 7-6 (2,931 lines)',
    async open(session) {
      const page = await openSmart(session, '649');
      await clickSmartBalls(page, oneTo(18));
      return page;
    },
    sell: async () => enabled(hitButton(7, 6)),
  },
  {
    name: 'groups 539, five groups (2,000 lines)',
    async open(session) {
      const page = await openGroups(session, '539');
      await openPicker(page, 0);
      await fillGroups(page, [
        oneTo(5),
        oneTo(10).slice(5),
        oneTo(15).slice(10),
        oneTo(19).slice(15),
        oneTo(23).slice(19),
      ]);
      await closePicker(page, '.picker-ok');
      return page;
    },
    sell: async () => enabled('app-package-groups .package-button'),
  },
  {
    name: 'full coverage 小全餐 649, 1期',
    async open(session) {
      const page = await session.openPage('/');
      await page.waitForSelector('app-home .tile-cell img');
      return page;
    },
    async sell(page) {
      await page.click('app-home .tile-cell[data-tile="packageall"]');
      const periods = 'ion-alert:not(.overlay-hidden)';
      await page.locator(periods).waitFor();
      await page.click(`${periods} .alert-radio-button:has-text("1期")`);
      return `${periods} .alert-button:has-text("確定")`;
    },
  },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function timeOrder(session, order) {
  const page = await order.open(session);
  try {
    const times = [];
    for (let sale = 0; sale < SALES; sale += 1) {
      const button = await order.sell(page);
      await page.waitForSelector(button);
      times.push((await firstPageVisible(page, await clickAndNoteTheTime(page, button))).sincePress);
      await closeResult(page);
    }
    return times;
  } finally {
    await page.close();
  }
}

const standins = await startStandins();
const session = await startSession();
try {
  for (const order of ORDERS) {
    const times = await timeOrder(session, order);
    console.log(`${order.name}: first page median ${median(times)} ms (${times.join(', ')} ms)`);
  }
} finally {
  await session.close();
  standins.stop();
}
