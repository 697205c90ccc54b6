// 今日紀錄 in Chromium against the development server: orders sold, the server killed right
// after the last one's first page showed, and started again; the journal lists both with
// the day's totals, reopens them with the payloads they were issued with and no request
// to the issuing stand-in, and 列印 sends the print stand-in the same fields again. Then
// the journal file damaged, and taken by a folder: the sale goes on either way.

import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, rmSync, watch, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { clickAndNoteTheTime, firstPageVisible } from './first_page_timing.mjs';
import { screenshot } from './harness.mjs';
import { closeResult, until } from './package_screens.mjs';
import { clickBalls, enabledLabel, hitButton, openSmart } from './smart_package.mjs';
import { withStandinsAndSession } from './standins.mjs';

const RESULT = 'app-qrcode-result';
const JOURNAL = 'app-order-journal';

// The development server keeps orders and lists them by the counter's local day, and a
// story that sells and then lists would find an empty day if midnight fell between. The
// programs it starts run in a zone where the story starts at noon, so all its sales and
// lists fall on one day at whatever time it runs. In a POSIX zone "QMT+h:mm" is h:mm
// behind UTC.
function zoneWhereItIsNoon(now = new Date()) {
  const behindUtc = now.getUTCHours() * 60 + now.getUTCMinutes() - 12 * 60; // minutes
  const minutes = Math.abs(behindUtc);
  return `QMT${behindUtc < 0 ? '-' : '+'}${Math.floor(minutes / 60)}:${String(minutes % 60).padStart(2, '0')}`;
}
process.env.TZ = zoneWhereItIsNoon();
const started = withStandinsAndSession();

const oneTo = (last) => Array.from({ length: last }, (_, i) => i + 1);
const texts = (page, selector) => page.$$eval(selector, (nodes) => nodes.map((node) => node.textContent.trim()));
const symbols = (page) => page.$$eval(`${RESULT} .qrcode-image`, (images) => images.map((image) => image.src));

// Sells on the smart package screen and waits for the first page; resolves with the page.
async function sell({ lottoType, pool, hits: [hit1, hit2] }) {
  const page = await openSmart(started.session, lottoType);
  await clickBalls(page, oneTo(pool));
  await enabledLabel(page, hit1, hit2);
  const pressed = await clickAndNoteTheTime(page, hitButton(hit1, hit2));
  await firstPageVisible(page, pressed);
  return page;
}

// Prints from the result screen; resolves with the fields the print stand-in received.
async function print(page) {
  const { printed, heard } = started.standins;
  const before = printed.length;
  const [tab] = await Promise.all([page.context().waitForEvent('page'), page.click(`${RESULT} .print-button`)]);
  await until(() => printed.length > before, 'the print form', [[heard, 'printed']]);
  await tab.close();
  return printed.at(-1);
}

async function reopen(page, index) {
  await page.click(`${JOURNAL} .journal-order:nth-child(${index + 1})`);
  await page.waitForSelector(`${RESULT} .qrcode-image[src^="data:"]`);
}

test('sold orders survive a killed server and reopen and reprint from 今日紀錄', async () => {
  const { issued } = started.standins;
  const first = await sell({ lottoType: '649', pool: 11, hits: [3, 3] });
  const firstSymbols = await symbols(first);
  const firstPrint = await print(first);
  await closeResult(first);
  await first.close();

  const second = await sell({ lottoType: '539', pool: 7, hits: [4, 3] });
  const secondSymbols = await symbols(second);
  assert.equal(issued.length, 2);
  await started.session.killAndRestartServer();

  const page = await started.session.openPage('/home');
  await page.click('app-home .journal-button');
  await page.waitForSelector(`${JOURNAL} .journal-order`);
  assert.deepEqual(await texts(page, `${JOURNAL} .journal-total-value`), ['2筆', '14注', '700元']);
  assert.deepEqual(await texts(page, `${JOURNAL} .journal-order-totals`), ['3注 1期 共150元', '11注 1期 共550元']);
  assert.deepEqual(await texts(page, `${JOURNAL} .journal-order ion-note`), ['未列印', '已列印']);
  const headings = await texts(page, `${JOURNAL} .journal-order h2`);
  assert.match(headings[0], /^\d\d:\d\d 今彩539 · 聰明包牌$/);
  assert.match(headings[1], /^\d\d:\d\d 大樂透 · 聰明包牌$/);
  await screenshot(page, 'order-journal');

  await reopen(page, 1);
  assert.deepEqual(await symbols(page), firstSymbols, 'the same pages and symbols');
  assert.deepEqual(await print(page), firstPrint, 'the print service gets the same fields');
  await closeResult(page);
  await reopen(page, 0);
  assert.deepEqual(await symbols(page), secondSymbols);
  assert.equal(issued.length, 2, 'no request to the issuing service');
  await print(page);
  await closeResult(page);
  await page.waitForFunction(
    (journal) =>
      [...document.querySelectorAll(`${journal} .journal-order ion-note`)].every(
        (note) => note.textContent === '已列印',
      ),
    JOURNAL,
  );
  await page.close();
});

// The journal file of the development server in the stand-ins' configuration directory.
const journalFile = () => join(process.env.QM73_DEALER_CONFIG_DIR, 'devserver-journal.sqlite3');

async function openJournal() {
  const page = await started.session.openPage('/home');
  await page.click('app-home .journal-button');
  await page.waitForSelector(JOURNAL);
  return page;
}

test('a damaged journal is moved aside at start-up and a new one kept', async () => {
  // Damaged with no WAL beside it: pages the WAL still held would stand in for the damaged
  // ones, and SQLite would rightly find nothing wrong.
  await started.session.killAndRestartServer(() => {
    for (const part of ['-wal', '-shm']) rmSync(journalFile() + part, { force: true });
    writeFileSync(journalFile(), Buffer.alloc(8192, 0x5a));
  });
  // The journal opens once the server's loop runs, just after it reports its address.
  const aside = () =>
    readdirSync(process.env.QM73_DEALER_CONFIG_DIR).filter((name) =>
      name.startsWith('devserver-journal.sqlite3.damaged-'),
    );
  const folder = watch(process.env.QM73_DEALER_CONFIG_DIR);
  try {
    await until(() => aside().length > 0, 'the damaged journal to be moved aside', [[folder, 'change']]);
  } finally {
    folder.close();
  }
  assert.equal(aside().length, 1);
  const sold = await sell({ lottoType: '649', pool: 11, hits: [3, 3] });
  await closeResult(sold);
  await sold.close();
  const page = await openJournal();
  await page.waitForSelector(`${JOURNAL} .journal-order`);
  assert.deepEqual(await texts(page, `${JOURNAL} .journal-total-value`), ['1筆', '11注', '550元']);
  assert.equal(
    await page.textContent(`${JOURNAL} .journal-notice`),
    `今日紀錄檔已損壞，已另建新檔；先前的訂單留在舊檔 ${aside()[0]}，不在這裡`,
    'told in 今日紀錄, not only on standard error',
  );
  await screenshot(page, 'order-journal-moved-aside');
  await page.close();
});

test('a journal that cannot be opened says so once and the sale goes on', async () => {
  await started.session.killAndRestartServer(() => {
    for (const part of ['', '-wal', '-shm']) rmSync(journalFile() + part, { force: true });
    mkdirSync(journalFile()); // a folder where the file should be: SQLite cannot open it
  });
  const page = await sell({ lottoType: '649', pool: 11, hits: [3, 3] });
  const toast = await page.waitForSelector('ion-toast');
  assert.equal(await toast.evaluate((element) => element.message), '今日紀錄無法保存，訂單照常出票，但不會留下紀錄');
  assert.equal(await page.$eval(`${RESULT} .print-button`, (button) => button.disabled), false);
  await screenshot(page, 'order-journal-not-kept');
  await page.close();
  const list = await openJournal();
  assert.equal(
    await list.textContent(`${JOURNAL} .journal-notice`),
    '今日紀錄無法開啟：訂單照常出票與列印，但不會留下紀錄',
    "in words; SQLite's own stays in the log",
  );
  await list.close();
});
