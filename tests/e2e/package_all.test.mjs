// The full-coverage tiles as the operator sells them from the home screen: the choice
// dialogs, the result screen over the home screen, and every way of leaving a dialog that
// must end the run with nothing made; in Chromium against the development server with the
// issuing and print stand-ins on loopback.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clickBesideDialog, screenshot } from './harness.mjs';
import { closeResult } from './package_screens.mjs';
import { withStandinsAndSession } from './standins.mjs';

const HOME = 'app-home:not(.ion-page-hidden)';
const RESULT = 'app-qrcode-result';
const started = withStandinsAndSession();

// The home screen with the game selected, and the home model's events as they go out.
async function openHome(lottoType) {
  const page = await started.session.openPage('/');
  const events = [];
  page.on('request', (request) => {
    if (request.url().endsWith('/bridge/screen.send')) events.push(request.postDataJSON().event);
  });
  await page.waitForSelector(`${HOME} .tile-cell img`);
  // The selector starts on 649; a click on the chosen game changes nothing.
  if (lottoType !== '649') await page.click(`${HOME} .game-option:has(input[value="${lottoType}"])`);
  // The selector shows the game at once; a tap before the model lays out the game's tiles
  // would land on the tile drawn there before.
  await page.waitForSelector(`${HOME} .tile-grid[data-lotto-type="${lottoType}"]`);
  return { page, events };
}

const tap = (page, tile) => page.click(`${HOME} .tile-cell[data-tile="${tile}"]`);
const dialog = (title) => `ion-alert:has(.alert-title:text-is("${title}"))`;

// The dialog once it stands still: its radio labels and the one checked.
async function waitForDialog(page, title) {
  const alert = page.locator(`${dialog(title)}:not(.overlay-hidden)`);
  await alert.waitFor();
  await alert.evaluate((element) => Promise.all(element.getAnimations({ subtree: true }).map((a) => a.finished)));
  return alert.evaluate((element) => ({
    labels: [...element.querySelectorAll('.alert-radio-label')].map((label) => label.textContent.trim()),
    checked: element.querySelector('[aria-checked="true"] .alert-radio-label')?.textContent.trim(),
  }));
}

async function choose(page, title, label) {
  await waitForDialog(page, title);
  await page.click(`${dialog(title)} .alert-radio-button:has(.alert-radio-label:text-is("${label}"))`);
  await page.click(`${dialog(title)} .alert-button:has-text("確定")`);
}

// The result screen's heading and its first page's lines, once its symbol is drawn.
async function readResult(page, { warned = false } = {}) {
  if (warned) await page.click('ion-alert .alert-button:has-text("我了解了")');
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  return page.$eval(RESULT, (result) => ({
    heading: result.querySelector('.order-heading').textContent.trim(),
    lines: [...result.querySelectorAll('.draw-lines .text-row')].map((row) => row.textContent.trim()),
  }));
}

const PERIODS = ['1期', '2期', '3期', '4期', '5期', '6期', '7期', '8期', '9期', '10期'];

test('a 649 小全餐 over three periods, and a second tap draws new lines', async () => {
  const { page } = await openHome('649');
  await tap(page, 'packageall');
  assert.deepEqual(await waitForDialog(page, '請選擇多期'), { labels: PERIODS, checked: '1期' });
  await screenshot(page, 'package-all-periods');
  await choose(page, '請選擇多期', '3期');
  const first = await readResult(page, { warned: true });
  assert.equal(first.heading, '球號( 9注 3期 共1350元 )');
  assert.equal(first.lines.length, 9);
  await screenshot(page, 'package-all-649-result');
  await closeResult(page);

  assert.equal(await page.$eval(`${HOME} .game-selector input:checked`, (option) => option.value), '649');
  await tap(page, 'packageall');
  await choose(page, '請選擇多期', '3期');
  const second = await readResult(page, { warned: true });
  assert.equal(second.heading, first.heading);
  assert.notDeepEqual(second.lines, first.lines);
  await page.close();
});

test('a 638 大全餐 asks only for the periods and carries the whole second zone', async () => {
  const { page } = await openHome('638');
  await tap(page, 'packageallbig');
  await choose(page, '請選擇多期', '1期');
  const result = await readResult(page);
  assert.equal(result.heading, '球號(系統 56注 1期 共5600元 )');
  assert.equal(result.lines.length, 7);
  for (const line of result.lines) assert.match(line, / 第二區: 01, 02, 03, 04, 05, 06, 07, 08$/);
  await page.close();
});

test('a 539 連碰全餐 of eight numbers a line', async () => {
  const { page } = await openHome('539');
  await tap(page, 'packageallplus');
  await choose(page, '請選擇多期', '1期');
  assert.deepEqual(await waitForDialog(page, '請選擇連碰數'), {
    labels: ['6連碰', '7連碰', '8連碰'],
    checked: '6連碰',
  });
  await screenshot(page, 'package-all-plus-539');
  await choose(page, '請選擇連碰數', '8連碰');
  const result = await readResult(page);
  assert.equal(result.heading, '球號(系統 280注 1期 共14000元 )');
  assert.equal(result.lines.length, 5);
  for (const line of result.lines) assert.equal(line.split(', ').length, 8, line);
  await page.close();
});

test('a 638 小全餐 with the second-zone number 03 on every line', async () => {
  const { page } = await openHome('638');
  await tap(page, 'packageall');
  await choose(page, '請選擇多期', '1期');
  assert.deepEqual(await waitForDialog(page, '請選擇第二區號碼'), {
    labels: ['隨機', '01', '02', '03', '04', '05', '06', '07', '08'],
    checked: '隨機',
  });
  await screenshot(page, 'package-all-zone2-638');
  await choose(page, '請選擇第二區號碼', '03');
  const result = await readResult(page);
  assert.equal(result.heading, '球號( 8注 1期 共800元 )');
  assert.equal(result.lines.length, 8);
  for (const line of result.lines) assert.match(line, / 第二區: 03$/);
  await page.close();
});

test('cancel, a tap beside the dialog and Escape each end the run with nothing made', async () => {
  const ways = [
    {
      name: 'cancel in the second dialog',
      game: '649',
      tile: 'packageallplus',
      confirm: ['1期'],
      title: '請選擇連碰數',
      close: (page) => page.click(`${dialog('請選擇連碰數')} .alert-button:has-text("取消")`),
    },
    {
      name: 'a tap beside the first dialog',
      game: '649',
      tile: 'packageall',
      confirm: [],
      title: '請選擇多期',
      close: (page) => clickBesideDialog(page, 20, 20),
    },
    {
      name: 'Escape in the third dialog',
      game: '638',
      tile: 'packageallplus',
      confirm: ['1期', '7連碰'],
      title: '請選擇第二區號碼',
      close: (page) => page.keyboard.press('Escape'),
    },
  ];
  for (const way of ways) {
    const { page, events } = await openHome(way.game);
    await tap(page, way.tile);
    const titles = ['請選擇多期', '請選擇連碰數'];
    for (const [index, label] of way.confirm.entries()) await choose(page, titles[index], label);
    await waitForDialog(page, way.title);
    await way.close(page);
    await page.waitForSelector('ion-alert', { state: 'detached' });
    // A run that went on would send its answer before the next tap's event.
    await tap(page, way.tile);
    assert.deepEqual(await waitForDialog(page, '請選擇多期'), { labels: PERIODS, checked: '1期' }, way.name);
    const ops = events.map((event) => event.op).filter((op) => op !== 'selectLottoType');
    assert.deepEqual(ops, ['clickTile', 'packageAllCancel', 'clickTile'], way.name);
    assert.equal(await page.$('app-qrcode-result'), null, way.name);
    await page.close();
  }
});

test('a double tap on a tile asks once and makes one order', async () => {
  const { page, events } = await openHome('649');
  await page.dblclick(`${HOME} .tile-cell[data-tile="packageall"]`);
  await choose(page, '請選擇多期', '1期');
  await readResult(page);
  // The answered dialog may still be on its way out as the result is drawn; a second run's
  // dialog would stay.
  const dialogsGone = await page.waitForSelector('ion-alert', { state: 'detached', timeout: 3000 }).then(
    () => true,
    () => false,
  );
  assert.ok(dialogsGone, 'no second run of dialogs stands beneath the result');
  assert.deepEqual(
    events.filter((event) => event.op === 'packageAll').map((event) => event.values),
    [[1]],
  );
  await page.close();
});

// Between one dialog closing and the next opening, and while the order opens, the home
// screen lay bare for a moment: a game tapped then made the order for that game, and a
// tile tapped opened its screen under the dialogs. The taps come as the last dialog
// closes: between two dialogs, a slow machine shows the next before the tap lands, and a
// tap beside it ends the run (the story above).
test('a run sells the game whose tile was tapped, whatever is tapped as its last dialog closes', async () => {
  const runs = [
    { tile: 'packageall', choices: [['請選擇多期', '1期']], lineSize: 6 },
    {
      tile: 'packageallplus',
      choices: [
        ['請選擇多期', '1期'],
        ['請選擇連碰數', '7連碰'],
      ],
      lineSize: 7,
    },
  ];
  const { issued } = started.standins;
  for (const run of runs) {
    const { page } = await openHome('649');
    const elsewhere = [`${HOME} .game-option:has(input[value="539"])`, `${HOME} .tile-cell[data-tile="packagesystem"]`];
    const boxes = await Promise.all(elsewhere.map((selector) => page.locator(selector).boundingBox()));
    const before = issued.length;
    await tap(page, run.tile);
    for (const [title, label] of run.choices) await choose(page, title, label);
    // Taps as a hand makes them, right after 確定: Playwright's own click would wait for
    // whatever lies over the home screen to go.
    for (const box of boxes) await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    const result = await readResult(page);
    for (const line of result.lines) assert.equal(line.split(', ').length, run.lineSize, `${run.tile}: ${line}`);
    assert.equal(issued.length - before, 1, run.tile);
    assert.equal(issued.at(-1).game_type, '649', run.tile);
    // A game tapped as the last dialog closes may show for a moment: the model does not
    // take it, and its answer puts the selector back.
    await page.waitForFunction(
      (home) => document.querySelector(`${home} .game-selector input:checked`).value === '649',
      HOME,
      {
        timeout: 5000,
      },
    );
    assert.equal(await page.$('app-package-system'), null, `${run.tile}: no system screen opened`);
    await closeResult(page);
    await page.close();
  }
});

test('by keyboard alone: Tab reaches a tile, Enter opens it, the arrows pick and Enter confirms each choice', async () => {
  const { page } = await openHome('539');
  let focused = null;
  for (let presses = 0; presses < 20 && focused !== 'packageallplus'; presses++) {
    await page.keyboard.press('Tab');
    focused = await page.evaluate(() => document.activeElement?.dataset?.tile ?? null);
  }
  assert.equal(focused, 'packageallplus', 'Tab reaches the tiles');
  await page.keyboard.press('Enter');
  await waitForDialog(page, '請選擇多期');
  await page.keyboard.press('Enter');
  await waitForDialog(page, '請選擇連碰數');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  const result = await readResult(page);
  assert.equal(result.heading, '球號(系統 126注 1期 共6300元 )', '7連碰 over one period');
  await page.close();
});
