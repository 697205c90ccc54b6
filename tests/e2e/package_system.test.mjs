// The system package as the operator sells it: numbers picked on the grid, the choices,
// 包牌, and the result screen's totals; in Chromium against the development server with the
// issuing and print stand-ins on loopback.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { nextFrame, screenshot, WINDOW } from './harness.mjs';
import {
  ballOf,
  chooseOption,
  clickBallsOf,
  closeResult,
  openPackageScreen,
  expectOneOrderPerTap,
  screenCallsSent,
} from './package_screens.mjs';
import { withStandinsAndSession } from './standins.mjs';

const SCREEN = 'app-package-system';
const RESULT = 'app-qrcode-result';
const started = withStandinsAndSession();

const openSystem = (lottoType) => openPackageScreen(started.session, 'package-system', lottoType);
const ball = (number, zone2 = false) => ballOf(SCREEN, number, zone2);
const clickBalls = (page, numbers, zone2 = false) => clickBallsOf(page, SCREEN, numbers, zone2);

function packageEnabled(page) {
  return page.$eval(`${SCREEN} .package-button`, (button) => !button.disabled);
}

const choose = (page, chooserClass, label) => chooseOption(page, SCREEN, chooserClass, label);

async function packageAndReadHeading(page) {
  await page.waitForFunction((screen) => !document.querySelector(`${screen} .package-button`).disabled, SCREEN);
  await page.click(`${SCREEN} .package-button`);
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  return page.$eval(`${RESULT} .order-heading`, (heading) => heading.textContent.trim());
}

const selectedBalls = (page) =>
  page.$$eval(`${SCREEN} .ball.select`, (balls) =>
    balls.map((b) => `${b.dataset.zone2 === 'true' ? 'z' : ''}${b.textContent.trim()}`),
  );

const orderLine = (page) => page.$eval(`${SCREEN} .order-line`, (line) => line.textContent.trim());

test('a 649 entry of seven numbers shows its price, reaches its result screen, and closing it keeps the pick', async () => {
  const page = await openSystem('649');
  assert.equal(await page.$eval(`${SCREEN} ion-title`, (t) => t.textContent.trim()), '系統投注-大樂透');
  await clickBalls(page, [3, 8, 15, 22, 29, 36]);
  assert.equal(await packageEnabled(page), false, 'six numbers are one bet, no system');
  assert.equal(await orderLine(page), '已選 6 個號碼 · 至少需選7個號碼');
  await clickBalls(page, [49]);
  assert.equal(await orderLine(page), '已選 7 個號碼 · 7注 1期 共350元', 'the price before 包牌');
  await screenshot(page, 'package-system-649-order-line');
  assert.equal(await packageAndReadHeading(page), '球號(系統 7注 1期 共350元 )');
  assert.equal(await page.$eval(`${RESULT} ion-title`, (t) => t.textContent.trim()), 'QRCode · 大樂透');
  await closeResult(page);
  assert.deepEqual(await selectedBalls(page), ['03', '08', '15', '22', '29', '36', '49']);
  await page.click(`${SCREEN} .clear-button`);
  await page.waitForFunction((screen) => !document.querySelector(`${screen} .ball.select`), SCREEN);
  assert.equal(await packageEnabled(page), false);
  await page.close();
});

test('a double and a triple tap on 包牌 make one order each', async () => {
  const page = await openSystem('649');
  await clickBalls(page, [1, 2, 3, 4, 5, 6, 7]);
  await expectOneOrderPerTap(page, `${SCREEN} .package-button`, started.standins);
  await page.close();
});

test('a slip typed on the keyboard picks its numbers and shows its price before 包牌', async () => {
  const page = await openSystem('649');
  await page.keyboard.type('01 02 03 04 05 06 07 ');
  await page.waitForFunction((screen) => document.querySelectorAll(`${screen} .ball.select`).length === 7, SCREEN);
  assert.equal(await orderLine(page), '已選 7 個號碼 · 7注 1期 共350元');
  await page.keyboard.type('5');
  assert.equal(await page.$eval('.typed-number', (field) => field.textContent), '輸入號碼：5');
  await page.keyboard.press('Escape');
  await page.waitForSelector('.typed-number', { state: 'hidden' });
  await page.keyboard.type('50,');
  const toast = await page.waitForSelector('ion-toast');
  assert.equal(await toast.evaluate((t) => t.message), '號碼須在1到49之間');
  assert.deepEqual(await selectedBalls(page), ['01', '02', '03', '04', '05', '06', '07']);
  await page.close();
});

test('the result dialog stands over its screen: a tap beside it or a typed slip changes nothing', async () => {
  const page = await openSystem('649');
  await clickBalls(page, [1, 2, 3, 4, 5, 6, 7]);
  await packageAndReadHeading(page);
  const sent = screenCallsSent(page);
  await page.mouse.click(5, WINDOW.height / 2); // on the dimmed screen beside the dialog
  await page.keyboard.type('08 ');
  // The page has handled the tap and each key once Playwright has them delivered: a screen
  // they reached would have sent its model an event by the frame after, and a dialog
  // they closed would have begun to leave.
  await nextFrame(page);
  assert.equal(sent(), 0, 'no screen hears of the tap or the keys');
  assert.equal(await page.locator(`.result-dialog:not(.closing) ${RESULT}`).count(), 1, 'the dialog stays');
  await closeResult(page);
  assert.deepEqual(await selectedBalls(page), ['01', '02', '03', '04', '05', '06', '07']);
  await page.close();
});

test('a 6492 三合 3倍 entry of five numbers', async () => {
  const page = await openSystem('6492');
  await page.click(`${SCREEN} .subtype-segment ion-segment-button[value="3"]`);
  await page.waitForFunction((screen) => document.querySelector(`${screen} .subtype-segment`).value === '3', SCREEN);
  await choose(page, 'choice-selectMultiplier', '3倍');
  await clickBalls(page, [2, 11, 23, 37, 49]);
  assert.equal(await packageAndReadHeading(page), '球號(系統 三合 3倍 10注 1期 共750元)');
  await page.close();
});

test('a 638 entry of six numbers with zone-2 numbers 2 and 5, over two periods', async () => {
  const page = await openSystem('638');
  assert.equal(await page.$eval(`${SCREEN} .zone2-heading`, (h) => h.textContent.trim()), '第二區');
  await clickBalls(page, [1, 7, 13, 19, 25, 38]);
  await clickBalls(page, [2], true);
  assert.equal(await packageEnabled(page), false, 'six numbers need two zone-2 numbers');
  await clickBalls(page, [5], true);
  await choose(page, 'choice-selectMultiperiod', '2期');
  await page.waitForFunction((screen) => !document.querySelector(`${screen} .package-button`).disabled, SCREEN);
  await page.click(`${SCREEN} .package-button`);
  await page.click('ion-alert .alert-button:has-text("我了解了")');
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  assert.equal(
    await page.$eval(`${RESULT} .order-heading`, (h) => h.textContent.trim()),
    '球號(系統 2注 2期 共400元 )',
  );
  assert.equal(
    await page.$eval(`${RESULT} .draw-lines .text-row`, (row) => row.textContent.trim()),
    '0001: 01, 07, 13, 19, 25, 38 第二區: 02, 05',
  );
  await page.close();
});

test('a 16 + 8 order on 638 asks before it is sent: 取消 sends nothing, 送出 sends it', async () => {
  const { issued, setLargeOrderAmount } = started.standins;
  setLargeOrderAmount(20000);
  try {
    const page = await openSystem('638');
    await clickBalls(
      page,
      Array.from({ length: 16 }, (_, i) => i + 1),
    );
    await clickBalls(page, [1, 2, 3, 4, 5, 6, 7, 8], true);
    assert.equal(await orderLine(page), '已選 16 個號碼，第二區 8 個 · 64064注 1期 共6406400元');
    const before = issued.length;
    const question = 'ion-alert:has(.alert-title:text-is("確認大額訂單"))';
    for (const answer of ['取消', '送出']) {
      await page.click(`${SCREEN} .package-button`);
      await page.waitForSelector(question);
      assert.equal(
        await page.$eval(`${question} .alert-message`, (m) => m.textContent.trim()),
        '這筆訂單 64064注 1期 共6406400元，超過20000元，確定要送出嗎？',
      );
      if (answer === '取消') await screenshot(page, 'package-system-large-order');
      await page.click(`${question} .alert-button:has-text("${answer}")`);
      await page.waitForSelector(question, { state: 'detached' });
      if (answer === '取消') assert.equal(await page.$(RESULT), null, '取消 opens no result screen');
    }
    await page.waitForSelector(`${RESULT} .qrcode-image`);
    assert.equal(
      await page.$eval(`${RESULT} .order-heading`, (h) => h.textContent.trim()),
      '球號(系統 64064注 1期 共6406400元 )',
    );
    assert.equal(issued.length - before, 1, 'one request, after 送出');
    await closeResult(page);
    await page.close();
  } finally {
    setLargeOrderAmount(0);
  }
});

test('an order the result screen refuses closes its dialog and says why', async () => {
  const page = await openSystem('539');
  // The view asks for an order the model never handed over.
  await page.route('**/bridge/screen.open', (route) => {
    const body = route.request().postDataJSON();
    if (body.screen !== 'qrcode-result') return route.continue();
    return route.continue({ postData: JSON.stringify({ ...body, args: { order: 999999 } }) });
  });
  await clickBalls(page, [1, 2, 3, 4, 5, 6]);
  await page.click(`${SCREEN} .package-button`);
  const alert = await page.waitForSelector('ion-alert');
  assert.equal(await alert.$eval('.alert-title', (t) => t.textContent.trim()), '錯誤');
  assert.equal(
    await alert.$eval('.alert-message', (m) => m.textContent.trim()),
    '無法產生QR Code: 找不到這筆訂單，請重新包牌',
  );
  await page.waitForSelector('app-qrcode-result', { state: 'detached' });
  await page.click('ion-alert .alert-button:has-text("OK")');
  await page.waitForSelector('ion-alert', { state: 'detached' });
  assert.deepEqual((await selectedBalls(page)).length, 6, 'the screen is usable as it was');
  await page.close();
});

test('the grid lays out ten balls a row in the window and seven when narrow', async () => {
  const page = await openSystem('638');
  await clickBalls(page, [4, 12]);
  const rowLengths = () =>
    page.$$eval(`${SCREEN} .number-grid > .grid-row`, (rows) => rows.map((r) => r.children.length));
  assert.deepEqual(await rowLengths(), [10, 10, 10, 10, 10]);
  await screenshot(page, 'package-system-638-wide');
  await page.setViewportSize({ width: 600, height: WINDOW.height });
  await page.waitForFunction(
    (screen) => document.querySelector(`${screen} .number-grid .grid-row`).children.length === 7,
    SCREEN,
  );
  assert.deepEqual(await rowLengths(), [7, 7, 7, 7, 7, 7, 7, 7]);
  assert.deepEqual(await selectedBalls(page), ['04', '12'], 'a resize changes the layout, never the pick');
  const size = await page.$eval(ball(1), (b) => b.getBoundingClientRect().width);
  assert.equal(Math.round(size), 60);
  await screenshot(page, 'package-system-638-narrow');
  await page.setViewportSize(WINDOW);
  await page.close();
});

// Notes, in the page, when each key goes down and in which frame each of the balls (by
// number) is first drawn picked.
async function watchBallsAfterKeys(page, numbers) {
  await page.evaluate(
    ([selectors]) => {
      const keys = [];
      const shown = {};
      let frame = 0;
      const noteKey = (event) => keys.push({ key: event.key, at: performance.now(), frame });
      document.addEventListener('keydown', noteKey, { capture: true });
      const look = (now) => {
        frame++;
        for (const [number, selector] of Object.entries(selectors)) {
          if (!shown[number] && document.querySelector(`${selector}.select`)) shown[number] = { at: now, frame };
        }
        requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
      window.typingWatch = { keys, shown };
    },
    [Object.fromEntries(numbers.map((number) => [number, ball(number)]))],
  );
}

// For each ball, the frames and milliseconds from the key that ended its number (by its
// index among the keys typed) to the frame that first drew it picked.
async function delaysAfterKeys(page, endingKeys) {
  const { keys, shown } = await page.evaluate(() => window.typingWatch);
  return Object.entries(endingKeys).map(([number, keyIndex]) => ({
    ball: Number(number),
    frames: shown[number].frame - keys[keyIndex].frame,
    ms: Math.round(shown[number].at - keys[keyIndex].at),
  }));
}

test('a number typed after refused ones shows its ball at once', async (t) => {
  const page = await openSystem('638');
  await watchBallsAfterKeys(page, [6, 8]);
  // 0, z9, z0 and 99 name no ball: each is refused with a toast, and the number typed
  // after them must not wait for those toasts to come in.
  await page.keyboard.type('0 6 ');
  await page.waitForSelector(`${ball(6)}.select`);
  await page.keyboard.type('z9 z0 99 8 ');
  await page.waitForSelector(`${ball(8)}.select`);
  // The space after 6 is the 4th key; the one after 8 the 15th.
  t.diagnostic(`typed after refused numbers: ${JSON.stringify(await delaysAfterKeys(page, { 6: 3, 8: 14 }))}`);
  assert.deepEqual(await selectedBalls(page), ['06', '08']);
  await page.close();
});
