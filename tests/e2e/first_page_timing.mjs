// How long an order takes from its package button to the result screen's first QR page,
// as the operator sees it: from the moment the button takes the click to the moment the
// first page's symbol is drawn on the screen.

const RESULT = 'app-qrcode-result';

// Clicks the button; resolves with the moment Playwright began the click. The page notes
// when the button takes the click (window.clickArrivedAt): before that, the time is
// Playwright's own, checking the button and sending the mouse events.
export async function clickAndNoteTheTime(page, button) {
  await page.evaluate(() =>
    document.addEventListener(
      'click',
      () => {
        window.clickArrivedAt = performance.now();
      },
      { capture: true, once: true },
    ),
  );
  const pressed = Date.now();
  await page.click(button);
  return pressed;
}

// Waits until the first page's symbol is on the screen; resolves with the milliseconds
// since the button took the click and since Playwright began it.
export async function firstPageVisible(page, pressed) {
  const sincePress = await page.waitForFunction(
    (result) => {
      const image = document.querySelector(`${result} .qrcode-image`);
      const shown = image && image.complete && image.naturalWidth === 275 && image.getBoundingClientRect().width > 0;
      return shown && Math.round(performance.now() - window.clickArrivedAt);
    },
    RESULT,
    { timeout: 60000 },
  );
  return { sincePress: await sincePress.jsonValue(), sinceClickBegan: Date.now() - pressed };
}

export const timingLine = (lines, { sincePress, sinceClickBegan }) =>
  `${lines} lines: first page visible ${sincePress} ms after the package button took the click ` +
  `(${sinceClickBegan} ms after Playwright began it)`;
