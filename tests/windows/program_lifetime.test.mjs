// The Windows program under Wine with an Edge that ends at once, as Edge does when it hands
// its address to an Edge already running on the profile (tools/standin's Edge stand-in,
// registered where Edge's installer registers Edge, writes each address it gets to a
// file). The program lives on while its interface is open in a browser of this machine; a
// second start has it open the interface again at a new launch address, which works once;
// and it ends a while after its last page has gone.
//
// Run by ctest in the Windows build (wine_programs.mjs).

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, watch } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { startBrowser } from '../e2e/harness.mjs';
import { until } from '../e2e/package_screens.mjs';
import { underWine, wine64, windowsBuild, windowsPath } from './wine_programs.mjs';

const LAUNCH = /--app="(http:\/\/127\.0\.0\.1:\d+)(\/\?launch=[0-9a-f]{32})"/;

const EDGE_APP_PATH = 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\msedge.exe';

const folder = mkdtempSync(join(tmpdir(), 'qm73-lifetime-'));
const edgeFolder = join(folder, 'edge');
const environment = { ...process.env, QM73_DEALER_CONFIG_DIR: join(folder, 'config') };
let program, session, edgeNotes;
const openPages = [];

async function openPage(launchPath) {
  const page = await session.openPage(launchPath);
  openPages.push(page);
  return page;
}

// Starts qm73-dealer.exe: its process, and the promise of its exit code and of what it
// wrote on standard error, once it has ended.
function start() {
  const { command, args } = underWine('src/qm73-dealer', []);
  const child = spawn(command, args, { env: environment, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (data) => (stderr += data));
  const ended = new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code) => resolve({ code, stderr }));
  });
  return { child, ended };
}

// The launch addresses Edge was started with so far, oldest first: {origin, launchPath}.
function launches() {
  const file = join(edgeFolder, 'launches.txt');
  if (!existsSync(file)) return [];
  return readFileSync(file, 'utf8')
    .split('\n')
    .map((line) => LAUNCH.exec(line))
    .filter(Boolean)
    .map(([, origin, launchPath]) => ({ origin, launchPath }));
}

// Runs reg.exe in the build's Wine prefix. The key left by a run that died names a file
// gone with its folder, which the program passes over.
function registry(args) {
  const result = spawnSync(wine64, ['reg', ...args], { encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
}

before(async () => {
  mkdirSync(edgeFolder, { recursive: true });
  const edge = join(edgeFolder, 'msedge.exe');
  copyFileSync(join(windowsBuild, 'tools/standin/qm73-edge-standin.exe'), edge);
  registry(['add', EDGE_APP_PATH, '/ve', '/t', 'REG_SZ', '/d', windowsPath(edge), '/f']);
  // The Edge stand-in notes each address it is started with in this folder.
  edgeNotes = watch(edgeFolder);
  program = start();
  await until(() => launches().length === 1, 'Edge to be started', [[edgeNotes, 'change']], 60000);
  session = await startBrowser(launches()[0].origin);
});

after(async () => {
  edgeNotes?.close();
  await session?.close();
  program?.child.kill();
  registry(['delete', EDGE_APP_PATH, '/f']);
  rmSync(folder, { recursive: true, force: true });
});

test('the program outlives an Edge that ends at once, and a reload of its page still works', async () => {
  const page = await openPage(launches()[0].launchPath);
  await page.waitForSelector('app-home');
  assert.equal(program.child.exitCode, null, 'the program runs on');
  await page.reload();
  await page.waitForSelector('app-home');
});

test('a second start has the program open its interface again, at a launch address that works once', async () => {
  const second = await start().ended;
  assert.equal(second.code, 0, second.stderr);
  await until(() => launches().length === 2, 'Edge to be started again', [[edgeNotes, 'change']], 30000);
  const { launchPath } = launches()[1];
  assert.notEqual(launchPath, launches()[0].launchPath);
  const page = await openPage(launchPath);
  await page.waitForSelector('app-home');
  const again = await openPage(launchPath);
  assert.match(await again.textContent('body'), /這個啟動網址已經用過了/);
});

test('the program ends a while after the last page of its interface has gone', async () => {
  for (const page of openPages) await page.close({ runBeforeUnload: true });
  const { code, stderr } = await program.ended;
  assert.equal(code, 0);
  assert.match(stderr, /介面已沒有開著的頁面，程式結束/);
});
