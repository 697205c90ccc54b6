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

// Resolves once the predicate holds. It is checked now and after each of the events that
// change what it reads, given as [emitter, event name] pairs (a page's requests, a
// stand-in's arrivals); gives up when none has made it hold within timeout ms.
export function until(predicate, what, events, timeout = 10000) {
  return new Promise((resolve, reject) => {
    const stop = () => {
      clearTimeout(deadline);
      for (const [emitter, name] of events) emitter.off(name, check);
    };
    const check = () => {
      if (!predicate()) return;
      stop();
      resolve();
    };
    const deadline = setTimeout(() => {
      stop();
      reject(new Error(`gave up waiting for ${what}`));
    }, timeout);
    for (const [emitter, name] of events) emitter.on(name, check);
    check();
  });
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

// Counts, from now on, the calls the page makes on its screens' models (opens, events,
// closes); returns the count's reader.
export function screenCallsSent(page) {
  let sent = 0;
  page.on('request', (request) => (sent += /\/bridge\/screen\.(send|open|close)$/.test(request.url()) ? 1 : 0));
  return () => sent;
}

// The events of the page on which bridgeCallsInFlight's count changes, for until().
export const bridgeCallEvents = (page) => ['request', 'requestfinished', 'requestfailed'].map((name) => [page, name]);

// A double and then a triple tap on the button: each makes exactly one order, one
// request to the issuing service (standins: the stand-ins, which list what reached it)
// and one result screen.
export async function expectOneOrderPerTap(page, button, standins) {
  for (const clickCount of [2, 3]) {
    await page.waitForSelector(`${button}:not([disabled])`);
    const tapped = await tapRepeatedly(page, button, clickCount, standins);
    assert.deepEqual(tapped, { resultScreens: 1, requests: 1 }, `${clickCount} taps`);
    await closeResult(page);
  }
}

// Taps the button clickCount times in quick succession (a double or triple tap). Resolves,
// once the result screen shows its first page and every event the taps sent has been
// answered, with the result screens then open and the requests that reached the issuing
// service (its stand-in's list, with the news of each arrival) for the taps.
async function tapRepeatedly(page, button, clickCount, { issued, heard }) {
  const before = issued.length;
  const inFlight = bridgeCallsInFlight(page);
  await page.click(button, { clickCount });
  await page.waitForSelector('app-qrcode-result .qrcode-image');
  await until(() => inFlight() === 0, 'the taps to be answered', bridgeCallEvents(page));
  await until(() => issued.length > before, 'the issuing request', [[heard, 'issued']]);
  return { resultScreens: await page.locator('app-qrcode-result').count(), requests: issued.length - before };
}
