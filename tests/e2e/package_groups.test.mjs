// The group package as the operator sells it: numbers sorted into groups in the picker
// dialog, the 主支 marks and zone-2 modes, 包牌, and the result screen's totals; in Chromium
// against the development server with the issuing and print stand-ins on loopback.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clickAndNoteTheTime, firstPageVisible, timingLine } from './first_page_timing.mjs';
import { screenshot } from './harness.mjs';
import {
  closePicker,
  fillGroups,
  GROUPS,
  openGroups as openGroupsOf,
  openPicker,
  PICKER,
  pickerBall,
} from './group_picker.mjs';
import { chooseOption, expectOneOrderPerTap } from './package_screens.mjs';
import { withStandinsAndSession } from './standins.mjs';

const SCREEN = GROUPS;
const RESULT = 'app-qrcode-result';
const started = withStandinsAndSession();

const openGroups = (lottoType) => openGroupsOf(started.session, lottoType);
const ball = pickerBall;
const texts = (page, selector) => page.$$eval(selector, (nodes) => nodes.map((node) => node.textContent.trim()));
const rowNumbers = (page) => texts(page, `${SCREEN} .group-row .group-numbers`);

async function packageAndReadHeading(page, label) {
  await page.waitForFunction(
    ([screen, text]) => {
      const button = document.querySelector(`${screen} .package-button`);
      return !button.disabled && button.textContent.trim() === text;
    },
    [SCREEN, label],
  );
  await page.click(`${SCREEN} .package-button`);
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  return page.$eval(`${RESULT} .order-heading`, (heading) => heading.textContent.trim());
}

test('a 649 order of six groups of two makes 64 lines, and cancel keeps the committed groups', async () => {
  const page = await openGroups('649');
  assert.equal(await page.$eval(`${SCREEN} ion-title`, (t) => t.textContent.trim()), '立柱包牌-大樂透');
  assert.deepEqual(await texts(page, `${SCREEN} .group-row b`), [
    '第一柱',
    '第二柱',
    '第三柱',
    '第四柱',
    '第五柱',
    '第六柱',
    '第七柱',
  ]);
  assert.equal(await page.$$eval(`${SCREEN} .required-mark`, (marks) => marks.length), 3);
  await openPicker(page, 0);
  await fillGroups(page, [
    [1, 2],
    [11, 12],
    [21, 22],
    [31, 32],
    [41, 42],
    [48, 49],
  ]);
  await screenshot(page, 'package-groups-649-picker');
  await closePicker(page, '.picker-ok');
  assert.deepEqual(await rowNumbers(page), ['01, 02', '11, 12', '21, 22', '31, 32', '41, 42', '48, 49', '']);

  // Numbers picked and then cancelled leave the rows, and the grid, as they were.
  await openPicker(page, 1);
  await page.click(ball(15));
  await page.waitForSelector(`${ball(15)}.col2`);
  await closePicker(page, '.picker-cancel');
  assert.equal((await rowNumbers(page))[1], '11, 12');
  await openPicker(page, 1);
  assert.equal(await page.$eval(ball(15), (b) => b.className), 'ball white');
  await closePicker(page, '.picker-close');

  // The checkbox marks the group without opening the picker.
  await page.click(`${SCREEN} .group-row[data-group="0"] .required-mark`);
  await page.waitForFunction((screen) => document.querySelector(`${screen} .required-mark`).checked, SCREEN);
  assert.equal(await page.isVisible(`${PICKER} .picker-ok`), false);
  await screenshot(page, 'package-groups-649-main');
  assert.equal(await packageAndReadHeading(page, '包牌(64柱)'), '球號( 64注 1期 共3200元 )');
  await page.close();
});

test('a double and a triple tap on 包牌 make one order each', async () => {
  const page = await openGroups('649');
  await openPicker(page, 0);
  await fillGroups(page, [
    [1, 2],
    [3, 4],
    [5, 6],
    [7, 8],
    [9, 10],
    [11, 12],
  ]);
  await closePicker(page, '.picker-ok');
  await expectOneOrderPerTap(page, `${SCREEN} .package-button`, started.standins);
  await page.close();
});

test('a 638 order plays every tuple with each 主支 zone-2 number', async () => {
  const page = await openGroups('638');
  await openPicker(page, 0);
  assert.equal(await page.$$eval(`${PICKER} .ball[data-zone2="true"]`, (balls) => balls.length), 0, '隨機 hides them');
  await fillGroups(page, [[1, 2], [7], [13], [19], [25], [38]]);
  await page.click(`${PICKER} .modal-zone2-mode ion-segment-button[value="extraGroup"]`);
  await page.waitForSelector(ball(5, true));
  for (const number of [5, 2]) {
    await page.click(ball(number, true));
    await page.waitForSelector(`${ball(number, true)}.select`);
  }
  await screenshot(page, 'package-groups-638-picker');
  await closePicker(page, '.picker-ok');
  assert.equal(
    await page.$eval(`${SCREEN} .zone2-row .group-text`, (row) => row.textContent.replace(/\s+/g, ' ').trim()),
    '第二區 主支 02, 05',
  );
  await screenshot(page, 'package-groups-638-main');
  assert.equal(await packageAndReadHeading(page, '包牌(4柱)'), '球號( 4注 1期 共400元 )');
  assert.deepEqual(await texts(page, `${RESULT} .swiper-slide:first-child .draw-lines .text-row`), [
    '0001: 01, 07, 13, 19, 25, 38 第二區: 02',
    '0002: 01, 07, 13, 19, 25, 38 第二區: 05',
    '0003: 02, 07, 13, 19, 25, 38 第二區: 02',
    '0004: 02, 07, 13, 19, 25, 38 第二區: 05',
  ]);
  await page.close();
});

test('a 6492 二合 3倍 order of three groups of three', async () => {
  const page = await openGroups('6492');
  await chooseOption(page, SCREEN, 'choice-selectMultiplier', '3倍');
  await openPicker(page, 0);
  await fillGroups(page, [
    [1, 2, 3],
    [10, 20, 30],
    [47, 48, 49],
  ]);
  await closePicker(page, '.picker-ok');

  // Three 主支 cannot share a line of two numbers: the screen says so and will not package.
  const marks = () => page.$$eval(`${SCREEN} .required-mark`, (boxes) => boxes.map((box) => box.checked));
  for (const group of [0, 1, 2]) await page.click(`${SCREEN} .group-row[data-group="${group}"] .required-mark`);
  await page.waitForSelector(`${SCREEN} .group-notice`);
  assert.deepEqual(await marks(), [true, true, true]);
  assert.equal(
    await page.textContent(`${SCREEN} .group-notice`),
    '抱歉，每注只有2個號碼，主支不可超過2柱，請取消部分主支',
  );
  assert.equal(await page.$eval(`${SCREEN} .package-button`, (b) => b.disabled), true);
  await screenshot(page, 'package-groups-6492-too-many-required');
  for (const group of [0, 1, 2]) await page.click(`${SCREEN} .group-row[data-group="${group}"] .required-mark`);
  await page.waitForSelector(`${SCREEN} .group-notice`, { state: 'detached' });
  assert.deepEqual(await marks(), [false, false, false]);
  assert.equal(await packageAndReadHeading(page, '包牌(27柱)'), '球號( 二合 3倍 27注 1期 共2025元)');
  await page.close();
});

test('2,001 lines: the order line says why before 包牌, and 包牌 is off', async () => {
  const page = await openGroups('539');
  await openPicker(page, 0);
  const run = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);
  await fillGroups(page, [[1], [2], [3], run(4, 9), run(10, 18), run(19, 29)]);
  await closePicker(page, '.picker-ok');
  await page.waitForFunction(
    (screen) => document.querySelector(`${screen} .package-button`).textContent.trim() === '包牌(2001柱)',
    SCREEN,
  );
  assert.equal(
    await page.$eval(`${SCREEN} .order-line`, (line) => line.textContent.trim()),
    '已選 29 個號碼 · 立柱包牌無法超過2000柱，請減少柱數',
  );
  assert.equal(await page.$eval(`${SCREEN} .package-button`, (button) => button.disabled), true);
  await screenshot(page, 'package-groups-over-2000');
  await page.close();
});

test('2,000 lines: the package button to the first QR page', async () => {
  const page = await openGroups('539');
  await openPicker(page, 0);
  await fillGroups(page, [
    [1, 2, 3, 4, 5],
    [6, 7, 8, 9, 10],
    [11, 12, 13, 14, 15],
    [16, 17, 18, 19],
    [20, 21, 22, 23],
  ]);
  await closePicker(page, '.picker-ok');
  await page.waitForFunction(
    (screen) => document.querySelector(`${screen} .package-button`).textContent.trim() === '包牌(2000柱)',
    SCREEN,
  );
  const pressed = await clickAndNoteTheTime(page, `${SCREEN} .package-button`);
  console.log(`group package, ${timingLine(2000, await firstPageVisible(page, pressed))}`);
  assert.equal(
    await page.$eval(`${RESULT} .order-heading`, (h) => h.textContent.trim()),
    '球號( 2000注 1期 共100000元 )',
  );
  await page.close();
});
