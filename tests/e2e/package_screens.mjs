// What the package screens' stories share: opening a screen on its game, and picking balls
// on its number grid.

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
