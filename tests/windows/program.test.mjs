// The Windows program under Wine, used from a browser on this machine as a counter's Edge
// window would use it: the program prints its launch address instead of opening Edge,
// Chromium opens that address and sells a limit order against the Windows build's own
// stand-ins, and the first QR page's symbol is read back by an independent reader. The
// page keeps the bridge token through a reload; a launch address works once; a bridge
// call without the token is refused; and the print service, another server on
// 127.0.0.1, never sees the token.
//
// Run by ctest in the Windows build (wine_programs.mjs, which also says how the installed
// copy is run); QM73_ZXING_READER names the reader.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { EventEmitter } from 'node:events';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';
import { startBrowser } from '../e2e/harness.mjs';
import { clickBallsOf, closeResult, until } from '../e2e/package_screens.mjs';
import { startStandins } from '../e2e/standins.mjs';
import { underWine } from './wine_programs.mjs';

const zxingReader = process.env.QM73_ZXING_READER ?? 'ZXingReader';

const SCREEN = 'app-package-limit';
const RESULT = 'app-qrcode-result';
const LAUNCH = /^interface: (http:\/\/127\.0\.0\.1:\d+)(\/\?launch=[0-9a-f]{32})\s*$/;

let standins, program, session, page;

// Starts qm73-dealer.exe without a browser; resolves with the process, the origin it serves
// and the launch path that hands the browser its token.
function startProgram() {
  return new Promise((resolve, reject) => {
    const { command, args } = underWine('src/qm73-dealer', []);
    // The configuration folder is the stand-ins' (startStandins names it in the environment).
    const child = spawn(command, args, {
      env: { ...process.env, QM73_DEALER_NO_BROWSER: '1' },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`qm73-dealer.exe ended with ${code}`)));
    createInterface({ input: child.stdout }).on('line', (line) => {
      const launch = LAUNCH.exec(line);
      if (launch) resolve({ child, origin: launch[1], launchPath: launch[2] });
    });
  });
}

// The text a QR symbol carries, read from its PNG data address by the distribution's
// ZXing reader, which shares no code with the program's encoder.
function readSymbol(dataAddress) {
  const folder = mkdtempSync(join(tmpdir(), 'qm73-symbol-'));
  try {
    const png = join(folder, 'symbol.png');
    writeFileSync(png, Buffer.from(dataAddress.replace(/^data:image\/png;base64,/, ''), 'base64'));
    const reader = spawnSync(zxingReader, [png], { encoding: 'utf8' });
    assert.equal(reader.status, 0, reader.stderr);
    return /^Text:\s+"(.*)"$/m.exec(reader.stdout)?.[1];
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// What the issuing stand-in answers for a request's first page of lines.
function firstPayloadIssuedFor(request) {
  const firstPage = request.lotto_data.split(',').slice(0, request.number_per_draw);
  return `QM73|${request.game_type}|${request.multiperiod}|1|${firstPage.join(',')}`;
}

// A server on another loopback port standing for the print service: it notes every
// request it gets, headers and body, and answers with an empty page.
function startPrintListener() {
  const requests = [];
  const heard = new EventEmitter(); // 'request' as each one is added to requests
  const server = createServer((request, response) => {
    let body = '';
    request.on('data', (chunk) => (body += chunk));
    request.on('end', () => {
      requests.push({ method: request.method, url: request.url, headers: request.headers, body });
      heard.emit('request');
      response.end('<!DOCTYPE html><title>print</title>');
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () =>
      resolve({ requests, heard, url: `http://127.0.0.1:${server.address().port}/print`, server }),
    );
  });
}

// The interface tab, on one of its screens: the token the launch handed it stays with the
// tab, so every screen opens in it as after a reload.
async function showScreen(path, selector) {
  await page.goto(program.origin + path);
  await page.waitForSelector(selector);
}

before(async () => {
  standins = await startStandins(underWine);
  program = await startProgram();
  session = await startBrowser(program.origin);
  page = await session.openPage(program.launchPath);
  await page.waitForSelector('app-home');
});

after(async () => {
  await session?.close();
  program?.child.removeAllListeners('exit').kill();
  standins?.stop();
});

test('a limit order sold through the program shows what the service issued in its first symbol', async () => {
  await showScreen('/package-limit/649', `${SCREEN} .number-grid .ball`);
  await clickBallsOf(page, SCREEN, [3, 11, 19, 27, 35, 43, 49]);
  await page.click(`${SCREEN} .package-button:not([disabled])`);
  const symbol = await page.waitForSelector(`${RESULT} .qrcode-slide .qrcode-image[src^="data:image/png"]`);

  const heading = await page.$eval(`${RESULT} .order-heading`, (h) => h.textContent.trim());
  assert.equal(heading, '球號( 5注 1期 共250元 )');
  assert.equal(standins.issued.length, 1, 'one request reached the issuing service');
  assert.equal(readSymbol(await symbol.getAttribute('src')), firstPayloadIssuedFor(standins.issued[0]));
  await closeResult(page);
});

test('the page keeps the bridge token through a reload, out of its address', async () => {
  await showScreen('/home', 'app-home');
  await page.reload();
  await page.waitForSelector('app-home');
  assert.doesNotMatch(page.url(), /bridge-token|launch/);
});

test('a launch address works once', async () => {
  const again = await session.openPage(program.launchPath);
  assert.match(await again.textContent('body'), /這個啟動網址已經用過了/);
  const token = await page.evaluate(() => sessionStorage.getItem('qm73-bridge-token'));
  assert.equal(await again.evaluate(() => sessionStorage.getItem('qm73-bridge-token')), null);
  assert.doesNotMatch(await again.content(), new RegExp(token));
  await again.close();
});

test('the print service on another loopback port never sees the bridge token', async () => {
  const listener = await startPrintListener();
  try {
    standins.setPrintServiceUrl(listener.url);
    await showScreen('/package-limit/649', `${SCREEN} .number-grid .ball`);
    await clickBallsOf(page, SCREEN, [3, 11, 19, 27, 35, 43, 49]);
    await page.click(`${SCREEN} .package-button:not([disabled])`);
    await page.waitForSelector(`${RESULT} .qrcode-slide .qrcode-image[src^="data:image/png"]`);
    const [tab] = await Promise.all([page.context().waitForEvent('page'), page.click(`${RESULT} .print-button`)]);
    await until(() => listener.requests.some((request) => request.method === 'POST'), 'the print form', [
      [listener.heard, 'request'],
    ]);
    await tab.close();
    await closeResult(page);

    for (const request of listener.requests) {
      assert.equal(request.headers.cookie, undefined, `${request.method} ${request.url} carried a cookie`);
    }
    const token = await page.evaluate(() => sessionStorage.getItem('qm73-bridge-token'));
    assert.match(token, /^[0-9a-f]{32}$/);
    for (const request of listener.requests) {
      assert.doesNotMatch(JSON.stringify(request), new RegExp(token), `${request.method} ${request.url}`);
    }
  } finally {
    listener.server.close();
  }
});

test('a bridge call without the token in its header is refused', async () => {
  const token = await page.evaluate(() => sessionStorage.getItem('qm73-bridge-token'));
  const call = (headers) =>
    fetch(`${program.origin}/bridge/game.table`, {
      method: 'POST',
      headers: { Origin: program.origin, 'Content-Type': 'application/json', ...headers },
      body: '{}',
    });
  assert.equal((await call({ 'QM73-Bridge-Token': token })).status, 200);
  assert.equal((await call({})).status, 403);
  assert.equal((await call({ Cookie: `qm73-bridge-token=${token}` })).status, 403);
  assert.equal((await call({ 'QM73-Bridge-Token': '0123456789abcdef0123456789abcdef' })).status, 403);
});
