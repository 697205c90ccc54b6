// The QR result screen from an order to its pages and on to the print tab, in Chromium
// against the development server, with the issuing and print stand-ins on loopback. The
// orders come from the smart package screen, whose wheels give exact line counts.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clickAndNoteTheTime, firstPageVisible, timingLine } from './first_page_timing.mjs';
import { nextFrame, screenshot, WINDOW } from './harness.mjs';
import { choosePeriods, clickBalls, enabledLabel, hitButton, openSmart } from './smart_package.mjs';
import { bridgeCallEvents, bridgeCallsInFlight, closeResult, until } from './package_screens.mjs';
import { withStandinsAndSession } from './standins.mjs';

const RESULT = 'app-qrcode-result';
const started = withStandinsAndSession();

const oneTo = (last) => Array.from({ length: last }, (_, i) => i + 1);

// Picks the pool (and for 638 the zone-2 number 1) on the smart package screen and presses
// the guarantee's button, with beforePress(page) called just before; resolves with the page
// and the moment Playwright began the click.
async function packageOrder({ lottoType, pool, hits: [hit1, hit2], lines, periods = '1期', beforePress = () => {} }) {
  const page = await openSmart(started.session, lottoType);
  await clickBalls(page, oneTo(pool));
  if (lottoType === '638') await clickBalls(page, [1], true);
  if (periods !== '1期') await choosePeriods(page, periods);
  assert.match(await enabledLabel(page, hit1, hit2), new RegExp(` \\(${lines}柱\\)$`));
  beforePress(page);
  const pressed = await clickAndNoteTheTime(page, hitButton(hit1, hit2));
  return { page, pressed };
}

// Where the first page's symbol sits in the slider's visible area.
function symbolPlacement(page) {
  return page.$eval(`${RESULT} .qrcode-slide`, (slide) => {
    const box = slide.closest('.page-slider').getBoundingClientRect();
    const symbol = slide.querySelector('.qrcode-image').getBoundingClientRect();
    return {
      fromLeft: symbol.left - box.left,
      fromRight: box.right - symbol.right,
      fromTop: symbol.top - box.top,
      aboveLines: symbol.bottom <= slide.querySelector('.draw-lines').getBoundingClientRect().top,
    };
  });
}

// Drags the slider sideways with the mouse, as a swipe: direction +1 moves it right, -1
// left. The drag covers most of the slide, so that it turns the page however slowly a
// busy machine delivers the mouse's steps (a slow drag must pass half the slide).
async function dragSlider(page, direction, whileHeld = async () => {}) {
  const box = await page.locator(`${RESULT} .page-slider`).boundingBox();
  const dx = direction * box.width * 0.7;
  const [x, y] = [box.x + box.width / 2 - dx / 2, box.y + 100];
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y, { steps: 10 });
  await whileHeld();
  await page.mouse.up();
}

// The dialog changes its width, as it does when it narrows after its first pages have
// shown, and two frames pass for the slider to hear of it.
function changeDialogWidth(page) {
  return page.$eval(RESULT, (result) => {
    result.closest('.result-dialog-panel').classList.toggle('wide');
    return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
}

// Resolves with the bridge's answer in which the model of the next screen of kind the page
// opens says it is busy no more: for the result screen, that its last picture is in.
function modelSettles(page, kind) {
  const id = page
    .waitForResponse((r) => r.url().endsWith('/bridge/screen.open') && r.request().postDataJSON().screen === kind)
    .then(async (response) => (await response.json()).id);
  return page.waitForResponse(
    async (response) => {
      if (!/\/bridge\/screen\.(open|send|await)$/.test(response.url())) return false;
      const args = response.request().postDataJSON();
      if (args.screen !== kind && args.id !== (await id)) return false;
      return (await response.json()).busy === false;
    },
    { timeout: 60000 },
  );
}

const selectedPage = (page, value) =>
  page.waitForFunction(
    ([result, value]) => document.querySelector(`${result} .page-button[aria-selected="true"]`).value === value,
    [RESULT, value],
  );

const texts = (page, selector) => page.$$eval(selector, (nodes) => nodes.map((node) => node.textContent.trim()));

test('eleven lines make two pages with their heading, lines and symbols', async () => {
  const { page, pressed } = await packageOrder({ lottoType: '649', pool: 11, hits: [3, 3], lines: 11 });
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
  assert.ok(
    Math.abs(wide.fromRight - 10) <= 1,
    `a wide window puts the symbol 10 pixels from the right edge (${wide.fromRight})`,
  );
  assert.ok(wide.fromTop > 0 && wide.fromTop < 100, `and near the top (${wide.fromTop} pixels down)`);
  await page.setViewportSize({ width: 600, height: WINDOW.height });
  await page.waitForFunction((result) => {
    // the slider has fitted its slides to the window
    const slider = document.querySelector(`${result} .page-slider`);
    return slider.querySelector('.swiper-slide').offsetWidth === slider.offsetWidth;
  }, RESULT);
  const narrow = await symbolPlacement(page);
  assert.ok(
    Math.abs(narrow.fromLeft - narrow.fromRight) <= 1,
    `a narrow window centres the symbol (${narrow.fromLeft}, ${narrow.fromRight})`,
  );
  assert.ok(narrow.aboveLines, 'between the heading and the lines');
  await screenshot(page, 'qrcode-result-11-lines-narrow');
  await page.setViewportSize(WINDOW);

  // The selector moves the slider, and a swipe moves the selector.
  await page.click(`${RESULT} .page-button[value="1"]`);
  await page.waitForFunction(
    (result) => document.querySelector(`${result} .page-slider`).swiper.activeIndex === 1,
    RESULT,
  );
  await dragSlider(page, +1);
  await page.waitForFunction(
    (result) => document.querySelector(`${result} .page-button[aria-selected="true"]`).value === '0',
    RESULT,
  );
  await page.close();
});

// The development server's answer to one command, as {status, body}.
function callBridge(page, command, args) {
  return page.evaluate(
    async ([command, args]) => {
      const response = await fetch(`/bridge/${command}`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify(args),
      });
      return { status: response.status, body: await response.json() };
    },
    [command, args],
  );
}

const bridgeResponse = (page, command) => page.waitForResponse((r) => r.url().endsWith(`/bridge/${command}`));

test('a closed result screen keeps nothing: its pictures, its slides and its model are gone', async () => {
  const page = await openSmart(started.session, '649');
  await clickBalls(page, oneTo(11));
  const opened = bridgeResponse(page, 'screen.open');
  await page.click(hitButton(3, 3));
  const { id } = await (await opened).json();
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  await page.evaluate((result) => {
    window.closedResult = document.querySelector(result);
  }, RESULT);
  const closed = bridgeResponse(page, 'screen.close');
  await closeResult(page);
  assert.equal((await closed).request().postDataJSON().id, id);
  assert.deepEqual(
    await page.evaluate(() => ({
      elements: window.closedResult.querySelectorAll('*').length,
      text: window.closedResult.textContent.trim(),
    })),
    { elements: 0, text: '' },
    'the closed view holds no picture, slide or line',
  );
  const answer = await callBridge(page, 'screen.send', { id, event: { op: 'changePage', index: 1 } });
  assert.equal(answer.status, 410);
  assert.equal(answer.body.code, 'no-screen');
  assert.match(answer.body.message, new RegExp(`no open screen has id ${id}`));
  await page.close();
});

test('print opens a tab that posts the form and shows the print service page', async () => {
  const { page, pressed } = await packageOrder({ lottoType: '638', pool: 11, hits: [3, 3], lines: 11 });
  await firstPageVisible(page, pressed);
  const firstLine = (await texts(page, `${RESULT} .swiper-slide:first-child .draw-lines .text-row`))[0];
  const [tab] = await Promise.all([page.context().waitForEvent('page'), page.click(`${RESULT} .print-button`)]);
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

test('a double tap on 列印 opens one print tab and posts one form', async () => {
  const { page, pressed } = await packageOrder({ lottoType: '649', pool: 11, hits: [3, 3], lines: 11 });
  await firstPageVisible(page, pressed);
  const { printed, heard } = started.standins;
  const before = printed.length;
  const tabs = [];
  page.context().on('page', (tab) => tabs.push(tab));
  const inFlight = bridgeCallsInFlight(page);
  await page.dblclick(`${RESULT} .print-button`);
  await until(() => tabs.length > 0, 'the print tab', [[page.context(), 'page']]);
  await tabs[0].waitForSelector('section.page img');
  await until(() => inFlight() === 0 && printed.length > before, 'the taps to be answered and the form', [
    ...bridgeCallEvents(page),
    [heard, 'printed'],
  ]);
  assert.equal(tabs.length, 1);
  assert.equal(printed.length - before, 1);
  assert.equal(printed.at(-1).LOTTO_TYPE, '649');
  await tabs[0].close();
  await page.close();
});

test('取消 on the waiting layer stops waiting at once, and the screen beneath sells again', async () => {
  const page = await openSmart(started.session, '649');
  await clickBalls(page, oneTo(11));
  // The model's news of the answer is held back, as when the service never answers.
  let holding = true;
  await page.route('**/bridge/screen.await', (route) => (holding ? undefined : route.continue()));
  await page.click(hitButton(3, 3));
  await page.waitForSelector(`${RESULT} .progress-overlay .stop-waiting`);
  await page.click(`${RESULT} .stop-waiting`);
  await page.waitForSelector(RESULT, { state: 'detached' });
  holding = false;

  const pressed = await clickAndNoteTheTime(page, hitButton(3, 3));
  await firstPageVisible(page, pressed);
  assert.equal(await page.locator(RESULT).count(), 1);
  await page.close();
});

test('several periods warn above the progress indicator', async () => {
  const { page } = await packageOrder({ lottoType: '539', pool: 7, hits: [4, 3], lines: 3, periods: '2期' });
  const alert = await page.waitForSelector('ion-alert');
  assert.match(await alert.textContent(), /注意/);
  await page.click('ion-alert button');
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  assert.equal((await texts(page, `${RESULT} .order-heading`))[0], '球號( 3注 2期 共300元 )');
  await page.close();
});

test('the largest order shows its first page', async () => {
  let settled;
  const { page, pressed } = await packageOrder({
    lottoType: '649',
    pool: 18,
    hits: [7, 6],
    lines: 2931,
    beforePress: (page) => (settled = modelSettles(page, 'qrcode-result')),
  });
  console.log(timingLine(2931, await firstPageVisible(page, pressed)));
  assert.equal((await page.$$(`${RESULT} .page-button`)).length, 294);
  // A swipe while the other pages are still being drawn moves the slider once, to the next
  // page, and never back.
  await page.$eval(`${RESULT} .page-slider`, (slider) => {
    window.slidesShown = [];
    slider.swiper.on('slideChange', (swiper) => window.slidesShown.push(swiper.activeIndex));
  });
  await dragSlider(page, -1);
  await selectedPage(page, '1');
  // Drawing goes on meanwhile: the slider stays where the swipe took it once the last
  // picture's update has been drawn, and the dialog has gone back to its own width.
  await (await settled).finished();
  await page.waitForSelector(`.result-dialog-panel:not(.wide) ${RESULT}`);
  await nextFrame(page);
  assert.deepEqual(await page.evaluate(() => window.slidesShown), [1]);
  // Nor does the dialog's width changing while the swipe is held move it twice.
  await dragSlider(page, -1, () => changeDialogWidth(page));
  await selectedPage(page, '2');
  await page.waitForFunction((result) => !document.querySelector(`${result} .page-slider`).swiper.animating, RESULT);
  assert.deepEqual(await page.evaluate(() => window.slidesShown), [1, 2]);
  // A far page is drawn once it is chosen, and the slider holds only it and its neighbours.
  await page.$eval(`${RESULT} .page-button[value="100"]`, (button) => button.click());
  const farSlide = `${RESULT} .swiper-slide[data-swiper-slide-index="100"]`;
  await page.waitForFunction(
    (slide) => document.querySelector(`${slide} .draw-lines .text-row`)?.textContent.startsWith('1001: '),
    farSlide,
  );
  assert.equal((await texts(page, `${farSlide} .page-position`))[0], '第101頁，共294頁');
  assert.deepEqual(
    await page.$$eval(`${RESULT} .swiper-slide`, (slides) => slides.map((slide) => slide.dataset.swiperSlideIndex)),
    ['99', '100', '101'],
  );
  // Once the slider has moved there, the chosen page fills it.
  await page.waitForFunction((slide) => {
    const element = document.querySelector(slide);
    const slider = element.closest('.page-slider').getBoundingClientRect();
    return Math.abs(element.getBoundingClientRect().left - slider.left) <= 1;
  }, farSlide);
  await page.close();
});
