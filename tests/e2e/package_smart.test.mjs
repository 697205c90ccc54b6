// The smart package as the operator sells it: the wheel table loading on the first visit,
// a pool on the grid, the guarantees' buttons with their line counts, the random pick,
// and the result screen's totals; in Chromium against the development server with the
// issuing and print stand-ins on loopback.

import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { screenshot, screenshotDir } from './harness.mjs';
import { ball, clickBalls, enabledLabel, hitButton, openSmart, SMART, tableLoaded } from './smart_package.mjs';
import { bridgeCallEvents, bridgeCallsInFlight, closeResult, expectOneOrderPerTap, until } from './package_screens.mjs';
import { withStandinsAndSession } from './standins.mjs';

const RESULT = 'app-qrcode-result';
const TILE = 'app-home .tile-cell[data-tile="packagesmart"]';
const started = withStandinsAndSession();

const texts = (page, selector) => page.$$eval(selector, (nodes) => nodes.map((node) => node.textContent.trim()));
const selectedCount = (page) => page.$$eval(`${SMART} .ball.select[data-zone2="false"]`, (balls) => balls.length);

async function packageAndReadResult(page, hit1, hit2) {
  await page.click(hitButton(hit1, hit2));
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  return {
    heading: await page.$eval(`${RESULT} .order-heading`, (heading) => heading.textContent.trim()),
    lines: await texts(page, `${RESULT} .swiper-slide:first-child .draw-lines .text-row`),
  };
}

test('the first visit shows the loading text from the home tile, then every guarantee without an entry', async () => {
  const page = await started.session.openPage('/home');
  // The first visit of this server reads the wheel table: the view waits for the model
  // (screen.await), here held until the indicator has been seen.
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  let waits = 0;
  await page.route('**/bridge/screen.await', async (route) => {
    waits += 1;
    await held;
    return route.continue();
  });
  await page.click(TILE);
  const indicator = await page.waitForSelector(`${SMART} .progress-overlay`);
  assert.equal((await indicator.textContent()).trim(), '讀取聰明包牌資料中...');
  // The spinner never stops, so the picture is taken with animations ended at once.
  await mkdir(screenshotDir, { recursive: true });
  await page.screenshot({ path: path.join(screenshotDir, 'package-smart-loading.png'), animations: 'disabled' });
  release();
  await tableLoaded(page);
  assert.equal(await page.$eval(`${SMART} ion-title`, (t) => t.textContent.trim()), '聰明包牌-大樂透');
  assert.deepEqual(await texts(page, `${SMART} .hit-button`), [
    '中三保三 (無)',
    '中四保四 (無)',
    '中五保四 (無)',
    '中五保五 (無)',
    '中六保四 (無)',
    '中六保五 (無)',
    '中七保五 (無)',
    '中七保六 (無)',
  ]);
  assert.ok(await page.$$eval(`${SMART} .hit-button`, (buttons) => buttons.every((b) => b.disabled)));
  const narrowest = await page.$$eval(`${SMART} .hit-button`, (buttons) =>
    Math.min(...buttons.map((b) => b.getBoundingClientRect().width / parseFloat(getComputedStyle(b).fontSize))),
  );
  assert.ok(narrowest >= 9, `each button at least 9 em wide (${narrowest})`);
  await page.click(`${SMART} ion-back-button`);
  await page.waitForSelector(`${SMART}`, { state: 'detached' });
  const waitsBefore = waits;
  await page.click(TILE);
  await tableLoaded(page);
  assert.equal(waits, waitsBefore, 'a later visit uses the table read before, with nothing to wait for');
  await page.close();
});

test('a table that cannot be read says so over the home screen', async () => {
  const page = await started.session.openPage('/home');
  // The model's answer to a failed read (its unit tests make one from a damaged table):
  // the view must log, alert and go back home.
  await page.route('**/bridge/screen.open', async (route) => {
    if (route.request().postDataJSON().screen !== 'package-smart') return route.continue();
    const answer = await (await route.fetch()).json();
    return route.fulfill({
      json: {
        ...answer,
        busy: false,
        view: { ...answer.view, loading: null },
        effects: [
          { kind: 'log', line: 'smart-array.json: the wheel table is not valid JSON' },
          { kind: 'alert', header: '讀取失敗', message: '無法讀取聰明包牌資料', button: 'OK' },
          { kind: 'navigate', path: '/home', direction: 'back' },
        ],
      },
    });
  });
  await page.click(TILE);
  const alert = await page.waitForSelector('ion-alert');
  assert.equal(await alert.$eval('.alert-title', (t) => t.textContent.trim()), '讀取失敗');
  assert.equal(await alert.$eval('.alert-message', (m) => m.textContent.trim()), '無法讀取聰明包牌資料');
  await page.waitForSelector(SMART, { state: 'detached' });
  assert.equal(await page.$eval('app-home', (home) => home.classList.contains('ion-page-hidden')), false);
  await screenshot(page, 'package-smart-read-failed');
  await page.click('ion-alert .alert-button:has-text("OK")');
  await page.waitForSelector('ion-alert', { state: 'detached' });
  await page.close();
});

test('a 649 pool of ten numbers sold as 中五保四 reaches its result screen', async () => {
  const page = await openSmart(started.session, '649');
  const pool = [3, 8, 15, 22, 29, 36, 41, 44, 47, 49];
  await clickBalls(page, pool);
  assert.equal(await enabledLabel(page, 5, 4), '中五保四 (7柱)');
  await screenshot(page, 'package-smart-649-ten');
  const result = await packageAndReadResult(page, 5, 4);
  assert.equal(result.heading, '球號( 7注 1期 共350元 )');
  assert.equal(result.lines.length, 7);
  for (const line of result.lines) {
    const numbers = line.slice('0001: '.length).split(', ').map(Number);
    assert.ok(
      numbers.every((n) => pool.includes(n)),
      `${line} holds only pool numbers`,
    );
  }
  await closeResult(page);
  assert.equal(await selectedCount(page), 10, 'closing the result keeps the pool');
  await page.close();
});

test('a double and a triple tap on a guarantee make one order each, a double tap on 隨機選號 one prompt', async () => {
  const page = await openSmart(started.session, '649');
  await clickBalls(page, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  await expectOneOrderPerTap(page, hitButton(5, 4), started.standins);

  const inFlight = bridgeCallsInFlight(page);
  await page.dblclick(`${SMART} .random-button`);
  await page.waitForSelector('ion-alert');
  await until(() => inFlight() === 0, 'the taps to be answered', bridgeCallEvents(page));
  assert.equal(await page.locator('ion-alert').count(), 1, 'one prompt');
  await page.click('ion-alert .alert-button:has-text("取消")');
  await page.waitForSelector('ion-alert', { state: 'detached' });
  await page.close();
});

test('a 638 order in 隨機 gives each line its own second zone', async () => {
  const page = await openSmart(started.session, '638');
  await clickBalls(page, [2, 4, 6, 8, 10, 12, 14, 16, 18]);
  await clickBalls(page, [3], true);
  await page.click(`${SMART} .random-zone2-segment ion-segment-button[value="true"]`);
  await page.waitForSelector(ball(3, true), { state: 'detached' });
  assert.equal(await enabledLabel(page, 3, 3), '中三保三 (7柱)');
  await screenshot(page, 'package-smart-638-random');
  const result = await packageAndReadResult(page, 3, 3);
  assert.equal(result.heading, '球號( 7注 1期 共700元 )');
  for (const line of result.lines) assert.match(line, /^\d{4}: (\d\d, ){5}\d\d 第二區: 0[1-8]$/);
  await closeResult(page);
  await page.click(`${SMART} .random-zone2-segment ion-segment-button[value="false"]`);
  await page.waitForSelector(`${ball(3, true)}.select`); // the earlier pick, back in 自選
  await page.close();
});

test('隨機選號 asks for a count and picks that many numbers, or says what is wrong', async () => {
  const page = await openSmart(started.session, '649');
  const ask = async (typed) => {
    await page.click(`${SMART} .random-button`);
    const prompt = await page.waitForSelector('ion-alert');
    if (typed !== null) await page.fill('ion-alert input', typed);
    return prompt;
  };
  const prompt = await ask(null);
  assert.equal(await prompt.$eval('.alert-title', (t) => t.textContent.trim()), '隨機選號');
  assert.equal(await prompt.$eval('.alert-message', (m) => m.textContent.trim()), '請輸入隨機選號數量');
  assert.deepEqual(await prompt.$eval('input', (i) => [i.type, i.placeholder, i.min, i.max]), [
    'number',
    '選號數量',
    '1',
    '49',
  ]);
  await screenshot(page, 'package-smart-random-prompt');
  await page.click('ion-alert .alert-button:has-text("取消")');
  await page.waitForSelector('ion-alert', { state: 'detached' });

  for (const [typed, toast] of [
    ['', '選號數量輸入錯誤'],
    ['50', '選號數量不得大於總球號數'],
  ]) {
    await ask(typed);
    await page.click('ion-alert .alert-button:has-text("確定")');
    const shown = await page.waitForSelector('ion-toast');
    assert.equal(await shown.evaluate((t) => t.message), toast);
    if (typed === '50') await screenshot(page, 'package-smart-random-toast');
    await page.waitForSelector('ion-toast', { state: 'detached' });
    assert.equal(await selectedCount(page), 0);
  }
  await ask('12');
  await page.click('ion-alert .alert-button:has-text("確定")');
  await page.waitForFunction((screen) => document.querySelectorAll(`${screen} .ball.select`).length === 12, SMART);
  assert.match(await enabledLabel(page, 3, 3), /^中三保三 \(15柱\)$/);
  await page.close();
});

test('the licence list the interface ships credits the published designs of the wheel table', async () => {
  const response = await fetch(`${started.session.origin}/3rdpartylicenses.txt`);
  assert.equal(response.status, 200);
  const credit = (await response.text()).split('\n' + '-'.repeat(72) + '\n').at(-1);
  assert.match(credit, /^\s*assets\/smart-array\.json/);
  assert.match(credit, /La Jolla Covering Repository, D\. M\. Gordon and contributors .*CC BY 4\.0/);
  assert.match(
    credit,
    /For the entries .*: 6,19\/3,3, 6,23\/4,4, 6,24\/4,4, 6,25\/4,4, 5,15\/3,3, 5,16\/3,3, 5,39\/5,3\n/,
  );
});
