// The app root, navigation and home screen as the operator meets them, in Chromium
// against the development server.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { WINDOW, screenshot, startSession } from './harness.mjs';

const ROW_1 = ['packageall', 'packagesmart', 'packagelimit', 'packagecylinder', 'packagesystem'];
const HOME = 'app-home:not(.ion-page-hidden)';

let session;
before(async () => {
  session = await startSession();
});
after(async () => {
  await session?.close();
});

// The tile ids of the two rows, as drawn, and the left edge of each tile.
function drawnTiles(page) {
  return page.evaluate((home) => {
    const rows = [...document.querySelectorAll(`${home} .tile-row`)];
    return rows.map((row) =>
      [...row.querySelectorAll('.tile-cell')].map((cell) => ({
        id: cell.dataset.tile,
        left: Math.round(cell.getBoundingClientRect().left),
        width: Math.round(cell.getBoundingClientRect().width),
      })),
    );
  }, HOME);
}

async function tileIds(page) {
  return (await drawnTiles(page)).map((row) => row.map((tile) => tile.id));
}

async function openHome(pathname = '/') {
  const page = await session.openPage(pathname);
  await page.waitForSelector(`${HOME} .tile-cell img`);
  return page;
}

async function selectGame(page, lottoType, expectedRow1Length) {
  await page.click(`${HOME} .game-option:has(input[value="${lottoType}"])`);
  await page.waitForFunction(
    ([home, count]) => document.querySelectorAll(`${home} .tile-row:first-child .tile-cell`).length === count,
    [HOME, expectedRow1Length],
  );
  await page.waitForFunction(
    (home) => [...document.querySelectorAll(`${home} img`)].every((img) => img.complete),
    HOME,
  );
}

function selectedGame(page) {
  return page.$eval(`${HOME} .game-selector input:checked`, (option) => option.value);
}

test('starts on home with 649 and its six tiles, and tells the host it is ready', async () => {
  const readiness = [];
  const page = await session.openPage('/', (loading) =>
    loading.on('request', (request) => {
      if (request.url().endsWith('/bridge/app.ready')) readiness.push(request.postDataJSON());
    }),
  );
  await page.waitForSelector(`${HOME} .tile-cell img`);
  assert.equal(new URL(page.url()).pathname, '/home');
  assert.equal(await page.title(), '彩瑤星-iOS版');
  assert.equal(await selectedGame(page), '649');
  assert.deepEqual(await tileIds(page), [ROW_1, ['packageallplus']]);
  assert.equal(await page.textContent(`${HOME} .home-heading`), '選擇彩券及包牌');
  assert.equal((await page.textContent(`${HOME} .home-footer`)).trim(), 'App更新時間 2026/02/06');
  await page.waitForFunction(() => performance.getEntriesByName(`${location.origin}/bridge/app.ready`).length > 0);
  assert.deepEqual(readiness, [{ screen: 'home' }]);
  await screenshot(page, 'home-649');
  await page.close();
});

test('638 shows all seven tiles', async () => {
  const page = await openHome();
  await selectGame(page, '638', 5);
  await page.waitForFunction((home) => document.querySelectorAll(`${home} .tile-cell`).length === 7, HOME);
  assert.deepEqual(await tileIds(page), [ROW_1, ['packageallbig', 'packageallplus']]);
  await screenshot(page, 'home-638');
  await page.close();
});

test('539 shows the same six tiles as 649', async () => {
  const page = await openHome();
  await selectGame(page, '638', 5);
  await selectGame(page, '539', 5);
  await page.waitForFunction((home) => document.querySelectorAll(`${home} .tile-cell`).length === 6, HOME);
  assert.deepEqual(await tileIds(page), [ROW_1, ['packageallplus']]);
  await page.close();
});

test('6492 and 5392 show only the two tiles, in the two leftmost cells of a fifth each', async () => {
  const page = await openHome();
  for (const lottoType of ['6492', '5392']) {
    await selectGame(page, lottoType, 2);
    const [row1, row2] = await drawnTiles(page);
    assert.deepEqual(
      row1.map((tile) => tile.id),
      ['packagecylinder', 'packagesystem'],
      lottoType,
    );
    assert.deepEqual(row2, [], lottoType);
    const cellWidth = WINDOW.width / 5;
    assert.ok(Math.abs(row1[0].width - cellWidth) <= 1, `cell width ${row1[0].width}`);
    assert.deepEqual(
      row1.map((tile) => tile.left),
      [0, Math.round(cellWidth)],
      lottoType,
    );
    if (lottoType === '6492') await screenshot(page, 'home-6492');
  }
  await page.close();
});

test('the 5392 system tile opens the system screen for 5392, and back keeps the game', async () => {
  const page = await openHome();
  await selectGame(page, '5392', 2);
  await page.click(`${HOME} .tile-cell[data-tile="packagesystem"]`);
  await page.waitForSelector('app-package-system:not(.ion-page-hidden) ion-title');
  assert.equal(new URL(page.url()).pathname, '/package-system/5392');
  assert.equal(await page.textContent('app-package-system ion-title'), '系統投注-39樂合彩');

  await page.click('app-package-system ion-back-button');
  await page.waitForSelector('app-package-system', { state: 'detached' });
  await page.waitForSelector(HOME);
  assert.equal(new URL(page.url()).pathname, '/home');
  assert.equal(await selectedGame(page), '5392');
  assert.deepEqual(await tileIds(page), [['packagecylinder', 'packagesystem'], []]);
  await page.close();
});

test('the home screen drawn before the toolkit is the one the frame shows: opened once, kept under a package screen', async () => {
  const page = await session.openPage('/');
  const homeOpens = [];
  page.on('request', (request) => {
    if (request.url().endsWith('/bridge/screen.open') && request.postDataJSON().screen === 'home')
      homeOpens.push(request);
  });
  await page.reload();
  await page.waitForSelector(`${HOME} .tile-cell img`);
  await page.click(`${HOME} .tile-cell[data-tile="packagesystem"]`);
  await page.waitForSelector('app-package-system:not(.ion-page-hidden) ion-title');
  await page.click('app-package-system ion-back-button');
  await page.waitForSelector('app-package-system', { state: 'detached' });
  assert.equal(homeOpens.length, 1);
  assert.equal(await page.$$eval('app-home', (homes) => homes.length), 1);
  assert.equal(await page.$eval('app-home', (home) => home.parentElement.localName), 'ion-router-outlet');
  await page.close();
});

test('a home screen put away for newer screens opens anew at the next tap, and then takes taps', async () => {
  const page = await openHome();
  // More screens than the model keeps open, as pages reloaded many times leave them.
  await page.evaluate(async () => {
    for (let i = 0; i < 40; i++) {
      await fetch('/bridge/screen.open', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ screen: 'home' }),
      });
    }
  });
  const reopened = page.waitForResponse((r) => r.url().endsWith('/bridge/screen.open'));
  await page.click(`${HOME} .game-option:has(input[value="638"])`);
  assert.equal((await reopened).status(), 200);
  assert.equal(await selectedGame(page), '649', 'the screen opened anew shows its first game');
  await selectGame(page, '638', 5);
  assert.deepEqual(await tileIds(page), [ROW_1, ['packageallbig', 'packageallplus']]);
  await page.close();
});

test('the empty path and "home" both show the home screen', async () => {
  for (const pathname of ['/', '/home']) {
    const page = await openHome(pathname);
    assert.equal(new URL(page.url()).pathname, '/home', pathname);
    await page.close();
  }
});

test('an unknown route goes home', async () => {
  for (const pathname of ['/no-such-screen', '/package-system', '/lotto/649/extra']) {
    const page = await openHome(pathname);
    assert.equal(new URL(page.url()).pathname, '/home', pathname);
    assert.deepEqual(await tileIds(page), [ROW_1, ['packageallplus']], pathname);
    await page.close();
  }
});

test('a package screen for a code that names no game goes home', async () => {
  const page = await openHome('/package-limit/740');
  assert.equal(new URL(page.url()).pathname, '/home');
  await page.waitForSelector('app-package-limit', { state: 'detached' });
  await page.close();
});

test('an address naming no file is answered with the entry page, which routes it', async () => {
  const response = await fetch(`${session.origin}/package-limit/649`);
  assert.equal(response.headers.get('content-type'), 'text/html; charset=utf-8');
  assert.match(await response.text(), /<app-root><\/app-root>/);

  const page = await session.openPage('/package-limit/649');
  await page.waitForSelector('app-package-limit ion-title');
  assert.equal(await page.textContent('app-package-limit ion-title'), '隨意包牌-大樂透');
  await page.close();
});

test('the bundle arrives with its content types and hashed names', async () => {
  const page = await session.openPage('/');
  const types = new Map();
  page.on('response', (response) => types.set(new URL(response.url()).pathname, response.headers()['content-type']));
  await page.reload();
  await page.waitForSelector(`${HOME} .tile-cell img`);
  const expected = {
    js: 'text/javascript; charset=utf-8',
    css: 'text/css; charset=utf-8',
    png: 'image/png',
    jpeg: 'image/jpeg',
  };
  const hashed = [...types.keys()].filter((pathname) => /^\/[^/]+\.[0-9a-f]{16}\.[a-z]+$/.test(pathname));
  assert.ok(
    hashed.some((pathname) => pathname.startsWith('/main.')),
    'the main script',
  );
  assert.ok(
    hashed.some((pathname) => pathname.startsWith('/styles.')),
    'the stylesheet',
  );
  assert.ok(
    hashed.some((pathname) => pathname.startsWith('/lotto.')),
    'the background',
  );
  for (const [pathname, type] of types) {
    const extension = pathname.split('.').pop();
    if (expected[extension]) assert.equal(type, expected[extension], pathname);
  }
  await page.close();
});
