// The limit package as the operator sells it: a budget (typed in through its prompt) spent
// on random lines, 主支, the periods the budget pays for, and the rotation of every other
// number; in Chromium against the development server with the stand-ins on loopback.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clickBesideDialog, screenshot } from './harness.mjs';
import { clickAndNoteTheTime, firstPageVisible } from './first_page_timing.mjs';
import {
  ballOf,
  chooseOption,
  clickBallsOf,
  closeResult,
  openPackageScreen,
  expectOneOrderPerTap,
} from './package_screens.mjs';
import { withStandinsAndSession } from './standins.mjs';

const SCREEN = 'app-package-limit';
const RESULT = 'app-qrcode-result';
const started = withStandinsAndSession();

const openLimit = (lottoType) => openPackageScreen(started.session, 'package-limit', lottoType);
const ball = (number, zone2 = false) => ballOf(SCREEN, number, zone2);
const clickBalls = (page, numbers, zone2 = false) => clickBallsOf(page, SCREEN, numbers, zone2);

const selectClass = { amount: 'choice-packageLimitChanged', periods: 'choice-selectMultiperiod' };

// The text a drop-down shows for its value.
const shownChoice = (page, which) =>
  page.$eval(`${SCREEN} .${selectClass[which]} ion-select`, (select) =>
    select.shadowRoot.querySelector('[part="text"]')?.textContent.trim(),
  );

async function waitForShownChoice(page, which, text) {
  await page.waitForFunction(
    ({ screen, cls, wanted }) => {
      const select = document.querySelector(`${screen} .${cls} ion-select`);
      return select?.shadowRoot.querySelector('[part="text"]')?.textContent.trim() === wanted;
    },
    { screen: SCREEN, cls: selectClass[which], wanted: text },
  );
}

const choose = (page, which, label) => chooseOption(page, SCREEN, selectClass[which], label);

// Chooses "自行設定金額" and waits for the prompt's input.
async function openAmountPrompt(page) {
  await choose(page, 'amount', '自行設定金額');
  return page.waitForSelector('ion-alert input[name="packageLimit"], ion-alert input.alert-input');
}

const promptGone = (page) => page.waitForSelector('ion-alert', { state: 'detached' });

// Read through the element found, which keeps its message once its time is up and it has
// gone: a slow machine may take that long between finding it and reading it.
async function toastText(page) {
  const toast = await page.waitForSelector('ion-toast');
  const message = await toast.evaluate((element) => {
    element.dismiss();
    return element.message;
  });
  await page.waitForSelector('ion-toast', { state: 'detached' });
  return message;
}

async function packageEnabled(page) {
  return page.$eval(`${SCREEN} .package-button`, (button) => !button.disabled);
}

// Presses 包牌 and waits for the first page's symbol; resolves with the heading and the
// milliseconds from the click to that symbol on the screen.
async function packageAndTime(page) {
  await page.waitForFunction((screen) => !document.querySelector(`${screen} .package-button`).disabled, SCREEN);
  const pressed = await clickAndNoteTheTime(page, `${SCREEN} .package-button`);
  const { sincePress } = await firstPageVisible(page, pressed);
  const heading = await page.$eval(`${RESULT} .order-heading`, (h) => h.textContent.trim());
  return { heading, sincePress };
}

const resultLines = (page) =>
  page.$$eval(`${RESULT} .draw-lines .text-row`, (rows) => rows.map((row) => row.textContent.trim()));

test('a typed-in 300元 budget on 649 buys six lines; a closed prompt goes back to 250元', async () => {
  const page = await openLimit('649');
  assert.equal(await page.$eval(`${SCREEN} ion-title`, (t) => t.textContent.trim()), '隨意包牌-大樂透');
  assert.equal(await shownChoice(page, 'amount'), '250元');

  // 取消, a click beside the prompt and Escape all leave it without an amount.
  for (const close of [
    () => page.click('ion-alert .alert-button:has-text("取消")'),
    () => clickBesideDialog(page, 5, 5),
    () => page.keyboard.press('Escape'),
  ]) {
    await openAmountPrompt(page);
    await close();
    await promptGone(page);
    await waitForShownChoice(page, 'amount', '250元');
  }

  const input = await openAmountPrompt(page);
  assert.equal(await input.getAttribute('placeholder'), '金額(元)');
  assert.equal(await input.getAttribute('min'), '50');
  assert.equal(await page.$eval('ion-alert .alert-title', (t) => t.textContent.trim()), '請輸入包牌金額');
  await screenshot(page, 'package-limit-amount-prompt');
  await input.fill('300');
  await page.click('ion-alert .alert-button:has-text("確定")');
  await promptGone(page);
  await waitForShownChoice(page, 'amount', '300元');

  await clickBalls(page, [2, 9, 16, 23, 30, 37]);
  assert.equal(await packageEnabled(page), false, 'six numbers hold one line, not six');
  await clickBalls(page, [44]);
  await screenshot(page, 'package-limit-amount-mode');
  const { heading, sincePress } = await packageAndTime(page);
  console.log(`6 lines: first page visible ${sincePress} ms after 包牌 took the click`);
  assert.equal(heading, '球號( 6注 1期 共300元 )');
  const lines = await resultLines(page);
  assert.equal(lines.length, 6);
  assert.equal(new Set(lines.map((line) => line.slice(6))).size, 6, 'six different lines');
  await closeResult(page);
  await page.close();
});

test('a double and a triple tap on 包牌 make one order each', async () => {
  const page = await openLimit('649');
  await clickBalls(page, [1, 2, 3, 4, 5, 6, 7]);
  await expectOneOrderPerTap(page, `${SCREEN} .package-button`, started.standins);
  await page.close();
});

test('a typed-in amount out of bounds is refused with a toast and 250元 again', async () => {
  const page = await openLimit('649');
  for (const [typed, message] of [
    ['40', '金額不得小於單注金額(50元)'],
    ['', '金額不得小於單注金額(50元)'],
    ['250000', '金額不得大於200,000元'],
  ]) {
    const input = await openAmountPrompt(page);
    await input.fill(typed);
    await page.click('ion-alert .alert-button:has-text("確定")');
    assert.equal(await toastText(page), message, `'${typed}'`);
    await waitForShownChoice(page, 'amount', '250元');
  }
  await page.close();
});

test('periods the budget cannot pay for are refused and the chooser shows the previous again', async () => {
  const page = await openLimit('649');
  await choose(page, 'periods', '2期');
  await waitForShownChoice(page, 'periods', '2期');
  await choose(page, 'periods', '10期');
  assert.equal(await toastText(page), '您所選的包牌金額不足投注10期');
  await waitForShownChoice(page, 'periods', '2期');
  await page.close();
});

test('主支 numbers are on every line of a 638 budget package', async () => {
  const page = await openLimit('638');
  await page.click(`${SCREEN} .use-required-numbers ion-toggle`);
  await page.waitForSelector(`${SCREEN} .required-segment`);
  await clickBalls(page, [5, 30]);
  await page.click(`${SCREEN} .required-segment ion-segment-button[value="false"]`);
  await page.waitForFunction(
    (screen) => document.querySelector(`${screen} .required-segment`).value === 'false',
    SCREEN,
  );
  await clickBalls(page, [1, 2, 3, 4, 6, 7, 8]);
  await clickBalls(page, [3, 6], true);
  assert.deepEqual(await page.$$eval(`${SCREEN} .ball.col1`, (balls) => balls.map((b) => b.textContent.trim())), [
    '05',
    '30',
  ]);
  await screenshot(page, 'package-limit-638-required');
  const { heading } = await packageAndTime(page);
  assert.equal(heading, '球號( 5注 1期 共500元 )');
  for (const line of await resultLines(page)) {
    assert.match(line, /\b05\b.*\b30\b.*第二區: 0[36]$/, line);
  }
  await page.close();
});

test('a rotation package on 539 around four numbers plays every other number once', async () => {
  const page = await openLimit('539');
  await page.click(`${SCREEN} .mode-segment ion-segment-button[value="true"]`);
  await page.waitForSelector(`${SCREEN} .choice-packageLimitChanged`, { state: 'detached' });
  await clickBalls(page, [7, 14, 21, 28]);
  await page.click(ball(35));
  assert.equal(await toastText(page), '主支號碼數量須小於開獎球號數量');
  assert.equal(
    await page.$eval(ball(35), (b) => b.classList.contains('white')),
    true,
    'a fifth number is one too many',
  );
  await screenshot(page, 'package-limit-rotation-mode');
  const { heading } = await packageAndTime(page);
  assert.equal(heading, '球號( 35注 1期 共1750元 )');
  await page.close();
});

test('the largest budget package: 200,000元 on all 49 numbers', async () => {
  const page = await openLimit('649');
  const input = await openAmountPrompt(page);
  await input.fill('200000');
  await page.click('ion-alert .alert-button:has-text("確定")');
  await promptGone(page);
  await clickBalls(
    page,
    Array.from({ length: 49 }, (_, i) => i + 1),
  );
  const { heading, sincePress } = await packageAndTime(page);
  console.log(`4000 lines: first page visible ${sincePress} ms after 包牌 took the click`);
  assert.equal(heading, '球號( 4000注 1期 共200000元 )');
  await page.close();
});
