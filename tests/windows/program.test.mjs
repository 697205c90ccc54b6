// The Windows program under Wine, used from a browser on this machine as a counter's Edge
// window would use it: the program prints its launch address instead of opening Edge,
// Chromium opens that address and sells a limit order against the Windows build's own
// stand-ins, and the first QR page's symbol is read back by an independent reader. A
// bridge call without the launch's token is refused.
//
// Run by ctest in the Windows build: QM73_WINDOWS_BUILD_DIR names that build's folder,
// QM73_WINE64 the Wine loader (WINEPREFIX as the build sets it), QM73_ZXING_READER the
// reader. With QM73_WINDOWS_INSTALLED_DIR (the folder an installer put them in, as Windows
// names it) the program and the settings tool are the installed ones; the stand-ins are
// always the build's.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, win32 } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';
import { startBrowser } from '../e2e/harness.mjs';
import { clickBallsOf, closeResult, openPackageScreen } from '../e2e/package_screens.mjs';
import { startStandins } from '../e2e/standins.mjs';

const windowsBuild = process.env.QM73_WINDOWS_BUILD_DIR;
const wine64 = process.env.QM73_WINE64 ?? 'wine64';
const zxingReader = process.env.QM73_ZXING_READER ?? 'ZXingReader';
const installedDir = process.env.QM73_WINDOWS_INSTALLED_DIR;
const INSTALLED = ['src/qm73-dealer', 'tools/settings/qm73-dealer-settings'];
// A program by its path below the build folder, or its installed copy.
const windowsProgram = (program) =>
  installedDir && INSTALLED.includes(program)
    ? win32.join(installedDir, `${basename(program)}.exe`)
    : join(windowsBuild, `${program}.exe`);
const underWine = (program, args) => ({ command: wine64, args: [windowsProgram(program), ...args] });

const SCREEN = 'app-package-limit';
const RESULT = 'app-qrcode-result';
const LAUNCH = /^interface: (http:\/\/127\.0\.0\.1:\d+)(\/\?launch=[0-9a-f]{32})\s*$/;

let standins, program, session;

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

before(async () => {
  standins = await startStandins(underWine);
  program = await startProgram();
  session = await startBrowser(program.origin);
  const launched = await session.openPage(program.launchPath);
  await launched.waitForSelector('app-home');
  await launched.close();
});

after(async () => {
  await session?.close();
  program?.child.removeAllListeners('exit').kill();
  standins?.stop();
});

test('a limit order sold through the program shows what the service issued in its first symbol', async () => {
  const page = await openPackageScreen(session, 'package-limit', '649');
  await clickBallsOf(page, SCREEN, [3, 11, 19, 27, 35, 43, 49]);
  await page.click(`${SCREEN} .package-button:not([disabled])`);
  const symbol = await page.waitForSelector(`${RESULT} .qrcode-slide .qrcode-image[src^="data:image/png"]`);

  const heading = await page.$eval(`${RESULT} .order-heading`, (h) => h.textContent.trim());
  assert.equal(heading, '球號( 5注 1期 共250元 )');
  assert.equal(standins.issued.length, 1, 'one request reached the issuing service');
  assert.equal(readSymbol(await symbol.getAttribute('src')), firstPayloadIssuedFor(standins.issued[0]));
  await closeResult(page);
  await page.close();
});

test('a bridge call without the launch token is refused', async () => {
  const call = (headers) =>
    fetch(`${program.origin}/bridge/game.table`, {
      method: 'POST',
      headers: { Origin: program.origin, 'Content-Type': 'application/json', ...headers },
      body: '{}',
    });
  assert.equal((await call({})).status, 403);
  assert.equal((await call({ Cookie: 'qm73-bridge-token=0123456789abcdef0123456789abcdef' })).status, 403);
});
