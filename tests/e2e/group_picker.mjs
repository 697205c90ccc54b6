// The group package screen as the operator uses it, for the tests whose orders come from
// it: open it, and sort numbers into groups in the 立柱選號 dialog.

import { ballOf } from './package_screens.mjs';

export const GROUPS = 'app-package-groups';
// While open, the dialog stands over every screen, outside the screen's own element.
export const PICKER = 'ion-modal.group-picker-modal';

export const pickerBall = (number, zone2 = false) => ballOf(PICKER, number, zone2);

export async function openGroups(session, lottoType) {
  const page = await session.openPage(`/package-groups/${lottoType}`);
  await page.waitForSelector(`${GROUPS} .group-row`);
  return page;
}

export async function openPicker(page, group) {
  await page.click(`${GROUPS} .group-row[data-group="${group}"]`);
  await page.waitForSelector(`${PICKER} .picker-ok`, { state: 'visible' });
}

// In the open picker: each list's numbers into the group of its position.
export async function fillGroups(page, groups) {
  for (const [group, numbers] of groups.entries()) {
    await page.click(`${PICKER} .group-segment ion-segment-button[value="${group}"]`);
    await page.waitForFunction(
      ([picker, value]) => document.querySelector(`${picker} .group-segment`).value === value,
      [PICKER, String(group)],
    );
    for (const number of numbers) {
      await page.click(pickerBall(number));
      await page.waitForSelector(`${pickerBall(number)}.col${group + 1}`);
    }
  }
}

export async function closePicker(page, button) {
  await page.click(`${PICKER} ${button}`);
  await page.waitForSelector(`${PICKER} .picker-ok`, { state: 'hidden' });
}
