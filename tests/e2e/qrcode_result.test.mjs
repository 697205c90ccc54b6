// The QR result screen from an order to its pages and on to the print tab, in Chromium
// against the development server, with the issuing and print stand-ins on loopback. The
// order comes from the temporary QR demo screen until the package screens exist.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { buildDir, freePort, screenshot, startSession, WINDOW } from './harness.mjs';

const RESULT = 'app-qrcode-result';
const configDir = mkdtempSync(join(tmpdir(), 'qm73-e2e-config-'));
const standins = [];
let session;

function settingsTool(args, input) {
  const result = spawnSync(join(buildDir, 'tools/settings/qm73-dealer-settings'), args, {
    input, env: { ...process.env, QM73_DEALER_CONFIG_DIR: configDir }, encoding: 'utf8',
  });
  assert.equal(result.status, 0, result.stderr);
}

// Starts a stand-in program and waits for the line with its address.
function startStandin(program, port) {
  return new Promise((resolve, reject) => {
    const child = spawn(join(buildDir, 'tools/standin', program), ['--port', String(port)], {
      env: { ...process.env, QM73_DEALER_CONFIG_DIR: configDir }, stdio: ['ignore', 'pipe', 'inherit'],
    });
    standins.push(child);
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`${program} ended with ${code}`)));
    child.stdout.on('data', (data) => {
      if (data.toString().includes('stand-in:')) resolve();
    });
  });
}

before(async () => {
  const [issuingPort, printPort] = [await freePort(), await freePort()];
  settingsTool(['set', 'apiCipherKey'], randomBytes(16).toString('hex'));
  settingsTool(['set', 'access_token'], randomBytes(24).toString('hex'));
  settingsTool(['set', 'apiUrl', `http://127.0.0.1:${issuingPort}/qrcodeapi`]);
  settingsTool(['set', 'printServiceUrl',
    `http://127.0.0.1:${printPort}/wp-content/plugins/qm73-lottoQRCode/getQRCode_V4.php`]);
  await startStandin('qm73-issuing-standin', issuingPort);
  await startStandin('qm73-print-standin', printPort);
  process.env.QM73_DEALER_CONFIG_DIR = configDir; // the development server reads it
  session = await startSession();
});

after(async () => {
  await session?.close();
  for (const child of standins) child.kill();
  rmSync(configDir, { recursive: true, force: true });
});

// Opens the demo order and presses its package button; resolves with the page and the
// moment Playwright began the click.
async function packageOrder(lottoType, lineCount, multiperiod = 1) {
  const page = await session.openPage(`/qrcode-demo/${lottoType}/${lineCount}/${multiperiod}`);
  await page.waitForSelector('app-qrcode-demo .package-button');
  // The page notes when the button takes the click: before that, the time is Playwright's
  // own, checking the button and sending the mouse events.
  await page.evaluate(() => document.addEventListener('click', () => {
    window.packageButtonPressedAt = performance.now();
  }, { capture: true, once: true }));
  const pressed = Date.now();
  await page.click('app-qrcode-demo .package-button');
  return { page, pressed };
}

// Waits until the first page's symbol is on the screen; resolves with the milliseconds
// since the button took the click and since Playwright began it.
async function firstPageVisible(page, pressed) {
  const sincePress = await page.waitForFunction((result) => {
    const image = document.querySelector(`${result} .qrcode-image`);
    const shown = image && image.complete && image.naturalWidth === 275 && image.getBoundingClientRect().width > 0;
    return shown && Math.round(performance.now() - window.packageButtonPressedAt);
  }, RESULT, { timeout: 60000 });
  return { sincePress: await sincePress.jsonValue(), sinceClickBegan: Date.now() - pressed };
}

const timingLine = (lines, { sincePress, sinceClickBegan }) =>
  `${lines} lines: first page visible ${sincePress} ms after the package button took the click ` +
  `(${sinceClickBegan} ms after Playwright began it)`;

// Where the first page's symbol sits in the slider's visible area.
function symbolPlacement(page) {
  return page.$eval(`${RESULT} .qrcode-slide`, (slide) => {
    const box = slide.closest('.page-slider').getBoundingClientRect();
    const symbol = slide.querySelector('.qrcode-image').getBoundingClientRect();
    return {
      fromLeft: symbol.left - box.left, fromRight: box.right - symbol.right, fromTop: symbol.top - box.top,
      aboveLines: symbol.bottom <= slide.querySelector('.draw-lines').getBoundingClientRect().top,
    };
  });
}

// Drags the slider sideways with the mouse, as a swipe: a positive direction moves it right. The
// drag covers more than half the slider, so it turns the page however slowly a busy
// machine replays it (a slow drag counts only past half a slide).
async function dragSlider(page, direction) {
  const box = await page.locator(`${RESULT} .page-slider`).boundingBox();
  const dx = Math.sign(direction) * box.width * 0.6;
  const [x, y] = [box.x + box.width / 2 - dx / 2, box.y + 100];
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y, { steps: 10 });
  await page.mouse.up();
}

const texts = (page, selector) => page.$$eval(selector, (nodes) => nodes.map((node) => node.textContent.trim()));

test('eleven lines make two pages with their heading, lines and symbols', async () => {
  const { page, pressed } = await packageOrder('649', 11);
  console.log(timingLine(11, await firstPageVisible(page, pressed)));
  assert.deepEqual(await texts(page, `${RESULT} .page-selector .page-button`), ['第1頁', '第2頁']);
  const headings = await texts(page, `${RESULT} .order-heading`);
  assert.deepEqual(headings, ['球號( 11注 1期 共550元 )', '球號( 11注 1期 共550元 )']);
  assert.equal(await page.$eval(`${RESULT} .order-heading`, (h) => h.localName), 'h2');
  const lines = await texts(page, `${RESULT} .swiper-slide:first-child .draw-lines .text-row`);
  assert.equal(lines.length, 10);
  assert.match(lines[0], /^0001: (\d\d, ){5}\d\d$/);
  assert.deepEqual(await texts(page, `${RESULT} .page-position`), ['第1頁，共2頁', '第2頁，共2頁']);
  assert.equal((await texts(page, `${RESULT} .brightness-hint`))[0], '為確保投注機正確掃描，建議將螢幕亮度調高');
  assert.equal(await page.$eval(`${RESULT} .print-button`, (b) => b.disabled), false);
  await screenshot(page, 'qrcode-result-11-lines');
  const wide = await symbolPlacement(page);
  assert.ok(Math.abs(wide.fromRight - 10) <= 1, `a wide window puts the symbol 10 pixels from the right edge (${wide.fromRight})`);
  assert.ok(wide.fromTop > 0 && wide.fromTop < 100, `and near the top (${wide.fromTop} pixels down)`);
  await page.setViewportSize({ width: 600, height: WINDOW.height });
  await page.waitForFunction((result) => { // the slider has fitted its slides to the window
    const slider = document.querySelector(`${result} .page-slider`);
    return slider.querySelector('.swiper-slide').offsetWidth === slider.offsetWidth;
  }, RESULT);
  const narrow = await symbolPlacement(page);
  assert.ok(Math.abs(narrow.fromLeft - narrow.fromRight) <= 1, `a narrow window centres the symbol (${narrow.fromLeft}, ${narrow.fromRight})`);
  assert.ok(narrow.aboveLines, 'between the heading and the lines');
  await screenshot(page, 'qrcode-result-11-lines-narrow');
  await page.setViewportSize(WINDOW);

  // The selector moves the slider, and a swipe moves the selector.
  await page.click(`${RESULT} .page-button[value="1"]`);
  await page.waitForFunction((result) => document.querySelector(`${result} .page-slider`).swiper.activeIndex === 1, RESULT);
  await dragSlider(page, +1);
  await page.waitForFunction((result) =>
    document.querySelector(`${result} .page-button[aria-selected="true"]`).value === '0', RESULT);
  await page.close();
});

test('print opens a tab that posts the form and shows the print service page', async () => {
  const { page, pressed } = await packageOrder('638', 11);
  await firstPageVisible(page, pressed);
  const firstLine = (await texts(page, `${RESULT} .swiper-slide:first-child .draw-lines .text-row`))[0];
  const [tab] = await Promise.all([
    page.context().waitForEvent('page'),
    page.click(`${RESULT} .print-button`),
  ]);
  await tab.waitForURL(/getQRCode_V4\.php$/);
  await tab.waitForSelector('section.page img');
  assert.equal(await tab.title(), '彩瑤星列印威力彩');
  assert.equal((await tab.$$('section.page img')).length, 2);
  const printedLines = await texts(tab, 'section.page li');
  assert.equal(printedLines.length, 11);
  assert.equal(printedLines[0], firstLine, 'the print service got the sorted lines of the screen');
  await screenshot(tab, 'qrcode-result-print-tab');
  await tab.close();
  await page.close();
});

test('several periods warn above the progress indicator', async () => {
  const { page } = await packageOrder('539', 3, 2);
  const alert = await page.waitForSelector('ion-alert');
  assert.match(await alert.textContent(), /注意/);
  await page.click('ion-alert button');
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  assert.equal((await texts(page, `${RESULT} .order-heading`))[0], '球號( 3注 2期 共300元 )');
  await page.close();
});

test('the largest order shows its first page', async () => {
  const { page, pressed } = await packageOrder('649', 2931);
  console.log(timingLine(2931, await firstPageVisible(page, pressed)));
  assert.equal((await page.$$(`${RESULT} .page-button`)).length, 294);
  // A swipe while the other pages are still being drawn moves the slider once, to the next
  // page, and never back.
  await page.$eval(`${RESULT} .page-slider`, (slider) => {
    window.slidesShown = [];
    slider.swiper.on('slideChange', (swiper) => window.slidesShown.push(swiper.activeIndex));
  });
  await dragSlider(page, -1);
  await page.waitForFunction((result) =>
    document.querySelector(`${result} .page-button[aria-selected="true"]`).value === '1', RESULT);
  await page.waitForTimeout(1000); // drawing goes on meanwhile
  assert.deepEqual(await page.evaluate(() => window.slidesShown), [1]);
  // A far page is drawn once it is chosen.
  await page.$eval(`${RESULT} .page-button[value="100"]`, (button) => button.click());
  await page.waitForFunction((result) => {
    const slide = document.querySelectorAll(`${result} .swiper-slide`)[100];
    return slide.querySelector('.draw-lines .text-row')?.textContent.startsWith('1001: ');
  }, RESULT);
  assert.equal((await texts(page, `${RESULT} .swiper-slide:nth-child(101) .page-position`))[0], '第101頁，共294頁');
  await page.close();
});
