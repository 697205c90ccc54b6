// The smart package screen as the operator uses it, for the tests whose orders come from
// it: open it once the wheel table is in, pick numbers, choose periods, press a guarantee.

import { ballOf, chooseOption, clickBallsOf } from './package_screens.mjs';

export const SMART = 'app-package-smart';

export const ball = (number, zone2 = false) => ballOf(SMART, number, zone2);
export const hitButton = (hit1, hit2) => `${SMART} .hit-button[data-hits="${hit1},${hit2}"]`;

// Resolves once the loading indicator is gone and the buttons are drawn.
export async function tableLoaded(page) {
  await page.waitForFunction(
    (screen) =>
      document.querySelector(`${screen} .hit-button`) && !document.querySelector(`${screen} .progress-overlay`),
    SMART,
  );
}

export async function openSmart(session, lottoType) {
  const page = await session.openPage(`/package-smart/${lottoType}`);
  await tableLoaded(page);
  return page;
}

export const clickBalls = (page, numbers, zone2 = false) => clickBallsOf(page, SMART, numbers, zone2);

export const choosePeriods = (page, label) => chooseOption(page, SMART, 'choice-selectMultiperiod', label);

// Resolves once the guarantee's button is enabled, with its label.
export async function enabledLabel(page, hit1, hit2) {
  const button = await page.waitForSelector(`${hitButton(hit1, hit2)}:not([disabled])`);
  return (await button.textContent()).trim();
}
