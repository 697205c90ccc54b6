// A counter set up from nothing, as a new counter meets the program: a fresh
// configuration folder, the home screen's line on what is missing, 設定 with its rules,
// and then a sold order; in Chromium against the development server with the issuing and
// print stand-ins on loopback, which hold the key and credential the counter is given.

import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { screenshot, startSession } from './harness.mjs';
import { clickBallsOf } from './package_screens.mjs';
import { startStandins } from './standins.mjs';

const HOME = 'app-home:not(.ion-page-hidden)';
const SETTINGS = 'app-settings:not(.ion-page-hidden)';
const SYSTEM = 'app-package-system';
const RESULT = 'app-qrcode-result';

let standins;
let session;
let freshConfig;
before(async () => {
  standins = await startStandins();
  // The program gets a folder of its own with nothing in it; the stand-ins keep theirs.
  freshConfig = mkdtempSync(join(tmpdir(), 'qm73-e2e-fresh-'));
  process.env.QM73_DEALER_CONFIG_DIR = freshConfig;
  session = await startSession();
});
after(async () => {
  await session?.close();
  standins?.stop();
  rmSync(freshConfig, { recursive: true, force: true });
});

// Opens the page and keeps the text of every bridge answer it receives and every line it
// logs, in which no secret may ever be found.
async function openWatched(pathname) {
  const seen = [];
  const page = await session.openPage(pathname, (loading) => {
    loading.on('response', async (response) => {
      if (response.url().includes('/bridge/')) seen.push(await response.text().catch(() => ''));
    });
    loading.on('console', (message) => seen.push(message.text()));
  });
  return { page, seen };
}

const setupLine = (page) => page.$eval(`${HOME} .setup-text`, (line) => line.textContent.trim());
const field = (name) => `${SETTINGS} [data-name="${name}"]`;

async function type(page, name, text) {
  await page.fill(`${field(name)} ion-input input`, text);
  await page.click(`${field(name)} .save-button`);
}

async function saved(page, name, toastText) {
  const toast = await page.waitForSelector(`ion-toast:has-text("${toastText}")`);
  assert.ok(toast, `${name}: ${toastText}`);
}

test('from a fresh folder through 設定 to a sold order, with no secret ever sent back', async () => {
  const { cipherKey, accessToken, apiUrl, printServiceUrl } = standins.configuration;
  const { page, seen } = await openWatched('/');
  await page.waitForSelector(`${HOME} .setup-line`);
  assert.equal(await setupLine(page), '尚未設定加密金鑰、存取憑證，出票前請到「設定」輸入');
  await screenshot(page, 'home-first-run');

  await page.click(`${HOME} .setup-action`);
  await page.waitForSelector(`${field('apiUrl')} ion-input input`);
  assert.equal(await page.textContent(`${field('apiCipherKey')} ion-note`), '未設定');
  await type(page, 'apiUrl', 'http://issuer.example.com/qrcodeapi');
  await page.waitForSelector(`${field('apiUrl')} ion-input.ion-invalid`);
  assert.match(await page.textContent(`${field('apiUrl')} .error-text`), /^發行服務網址無效：網址必須使用 HTTPS/);
  await type(page, 'apiUrl', apiUrl);
  await saved(page, 'apiUrl', '發行服務網址已儲存');
  await type(page, 'printServiceUrl', printServiceUrl);
  await saved(page, 'printServiceUrl', '列印服務網址已儲存');
  await type(page, 'apiCipherKey', cipherKey.slice(0, 30));
  await page.waitForSelector(`${field('apiCipherKey')} ion-input.ion-invalid`);
  assert.equal(
    await page.inputValue(`${field('apiCipherKey')} ion-input input`),
    '',
    'a typed secret leaves the page as it is sent',
  );
  await type(page, 'apiCipherKey', cipherKey.toUpperCase());
  await page.waitForSelector(`${field('apiCipherKey')} .secret-set`);
  await type(page, 'access_token', accessToken);
  await page.waitForSelector(`${field('access_token')} .secret-set`);
  await screenshot(page, 'settings-set');

  await page.click(`${SETTINGS} ion-back-button`);
  await page.waitForSelector(`${HOME} .setup-line`, { state: 'detached' });
  await page.click(`${HOME} .tile-cell[data-tile="packagesystem"]`);
  await page.waitForSelector(`${SYSTEM} .number-grid .ball`);
  await clickBallsOf(page, SYSTEM, [3, 8, 15, 22, 29, 36, 49]);
  await page.click(`${SYSTEM} .package-button`);
  await page.waitForSelector(`${RESULT} .qrcode-image`);
  assert.equal(standins.issued.length, 1, 'the order reached the issuing service with the key and credential set');
  assert.equal(
    await page.$eval(`${RESULT} .order-heading`, (h) => h.textContent.trim()),
    '球號(系統 7注 1期 共350元 )',
  );

  const everything = seen.join('\n');
  for (const secret of [cipherKey, cipherKey.toUpperCase(), cipherKey.slice(0, 30), accessToken]) {
    assert.equal(everything.includes(secret), false, 'no answer and no logged line holds a secret');
  }
  await page.close();
});

test('a damaged settings file is said on the home screen, and 設定 starts again from the defaults', async () => {
  writeFileSync(join(freshConfig, 'settings.json'), '{"apiUrl": ');
  const { page } = await openWatched('/');
  await page.waitForSelector(`${HOME} .setup-line`);
  assert.equal(await setupLine(page), '設定檔已損壞，出票前請到「設定」從預設值重新開始');
  await page.click(`${HOME} .settings-button`);
  await page.waitForSelector(`${SETTINGS} .settings-problem`);
  await screenshot(page, 'settings-damaged');
  await page.click(`${SETTINGS} .start-again[data-what="settings"]`);
  const said = await page.waitForSelector('ion-alert .alert-message');
  assert.match(await said.textContent(), /^原來的檔案已移到 .*settings\.json\.damaged-\d+。設定已從預設值重新開始。$/);
  await page.click('ion-alert .alert-button');
  await page.waitForSelector(`${field('apiUrl')} ion-input input`);
  assert.equal(readdirSync(freshConfig).filter((name) => name.startsWith('settings.json.damaged-')).length, 1);
  await page.close();
});

test('an issuing service address that refuses is named in the error, in words', async () => {
  writeFileSync(
    join(freshConfig, 'settings.json'),
    JSON.stringify({ apiUrl: 'http://127.0.0.1:1/qrcodeapi', largeOrderAmount: 0 }),
  );
  const page = await session.openPage('/package-system/649');
  await page.waitForSelector(`${SYSTEM} .number-grid .ball`);
  await clickBallsOf(page, SYSTEM, [1, 2, 3, 4, 5, 6, 7]);
  await page.click(`${SYSTEM} .package-button`);
  const alert = await page.waitForSelector('ion-alert .alert-message');
  assert.equal(
    await alert.textContent(),
    '無法產生QR Code: 發行服務的位址（http://127.0.0.1:1/qrcodeapi）拒絕連線，請確認網址與埠號正確、服務已開啟',
  );
  await screenshot(page, 'result-address-refused');
  await page.close();
});
