// What the package screens' stories share: opening a screen on its game, and picking balls
// on its number grid.

import assert from 'node:assert/strict';

// Opens the screen of route kind ("package-system") for a game, once its grid is drawn.
export async function openPackageScreen(session, kind, lottoType) {
  const page = await session.openPage(`/${kind}/${lottoType}`);
  await page.waitForSelector(`app-${kind} .number-grid .ball`);
  return page;
}

// The selector of one ball of a screen's grid, by its number.
export const ballOf = (screen, number, zone2 = false) =>
  `${screen} .ball[data-index="${number - 1}"][data-zone2="${zone2}"]`;

// Clicks the balls one after another, each once the model has drawn the one before picked.
export async function clickBallsOf(page, screen, numbers, zone2 = false) {
  for (const number of numbers) {
    await page.click(ballOf(screen, number, zone2));
    await page.waitForSelector(`${ballOf(screen, number, zone2)}:not(.white)`);
  }
}

// Chooses an option of one of the screen's drop-downs (its class, e.g.
// "choice-selectMultiperiod") by its label, through the chooser's alert, and confirms.
export async function chooseOption(page, screen, chooserClass, label) {
  await page.click(`${screen} .${chooserClass} ion-select`);
  await page.click(`ion-alert .alert-radio-button:has-text("${label}")`);
  await page.click('ion-alert .alert-button:has-text("確定")');
  await page.waitForSelector('ion-alert .alert-radio-button', { state: 'detached' });
}

// Resolves once the predicate holds, checking every 20 ms for at most timeout ms.
export async function until(predicate, what, timeout = 10000) {
  for (const deadline = Date.now() + timeout; !predicate();) {
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Closes the result screen with 關閉 and waits until it is gone.
export async function closeResult(page) {
  await page.click('app-qrcode-result .close-button');
  await page.waitForSelector('app-qrcode-result', { state: 'detached' });
}

// Counts, from now on, the screen events and opens the page has sent and not yet had
// answered; returns the count's reader.
export function bridgeCallsInFlight(page) {
  let inFlight = 0;
  const isCall = (request) => /\/bridge\/screen\.(send|open)$/.test(request.url());
  page.on('request', (request) => (inFlight += isCall(request) ? 1 : 0));
  const settled = (request) => (inFlight -= isCall(request) ? 1 : 0);
  page.on('requestfinished', settled);
  page.on('requestfailed', settled);
  return () => inFlight;
}

// A double and then a triple tap on the button: each makes exactly one order, one
// request to the issuing service (issued: the stand-in's list) and one result screen.
export async function expectOneOrderPerTap(page, button, issued) {
  for (const clickCount of [2, 3]) {
    await page.waitForSelector(`${button}:not([disabled])`);
    const tapped = await tapRepeatedly(page, button, clickCount, issued);
    assert.deepEqual(tapped, { resultScreens: 1, requests: 1 }, `${clickCount} taps`);
    await closeResult(page);
  }
}

// Taps the button clickCount times in quick succession (a double or triple tap). Resolves,
// once the result screen shows its first page and every event the taps sent has been
// answered, with the result screens then open and the requests that reached the issuing
// service (issued: the stand-in's list) for the taps.
async function tapRepeatedly(page, button, clickCount, issued) {
  const before = issued.length;
  const inFlight = bridgeCallsInFlight(page);
  await page.click(button, { clickCount });
  await page.waitForSelector('app-qrcode-result .qrcode-image');
  await until(() => inFlight() === 0, 'the taps to be answered');
  await until(() => issued.length > before, 'the issuing request');
  return { resultScreens: await page.locator('app-qrcode-result').count(), requests: issued.length - before };
}
