// What every end-to-end test needs: the development server on a free port, and the
// distribution's Chromium driven by Playwright (no browser is ever downloaded).

import { spawn } from 'node:child_process';
import { mkdir } from 'node:fs/promises';
import { createServer } from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const projectDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = path.resolve(projectDir, process.env.BUILD_DIR ?? 'build');
export const screenshotDir = path.join(buildDir, 'e2e-screenshots');

const CHROMIUM = process.env.QM73_CHROMIUM ?? '/usr/bin/chromium';
const CHROMIUM_FLAGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];
// The main window's client area.
export const WINDOW = { width: 1152, height: 864 };

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Starts the development server, on port when given (a restart keeps its address).
async function startDevServer(port) {
  port ??= await freePort();
  const server = spawn(path.join(buildDir, 'tools/devserver/qm73-devserver'), [], {
    env: { ...process.env, QM73_DEVSERVER_PORT: String(port) },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`the development server ended with ${code}`)));
    server.stdout.on('data', (data) => {
      if (data.toString().includes('development server:')) resolve();
    });
  });
  return { server, origin: `http://127.0.0.1:${port}`, port };
}

// Starts the server and the browser once for a test file; each test opens its own page.
export async function startSession() {
  const { origin, port, server: firstServer } = await startDevServer();
  let server = firstServer;
  const session = await startBrowser(origin);
  return {
    ...session,
    // Ends the development server at once, as a crash or a power cut would (SIGKILL: none
    // of its code runs), runs meanwhile (what happens to its files while it is down), and
    // starts it again on the same configuration and address.
    async killAndRestartServer(meanwhile = () => {}) {
      const ended = new Promise((resolve) => server.once('exit', resolve));
      server.kill('SIGKILL');
      await ended;
      meanwhile();
      ({ server } = await startDevServer(port));
    },
    async close() {
      await session.close();
      server.kill();
    },
  };
}

// What the interface logs (its diagnostic lines, failed loads) and its uncaught errors go
// to the test's output as they happen: when a story waits in vain on a machine elsewhere,
// they say what the page did meanwhile.
function reportPageLog(page, pathname) {
  const opened = Date.now();
  const report = (kind, text) => console.log(`page ${pathname} +${Date.now() - opened} ms ${kind}: ${text}`);
  page.on('console', (message) => report(message.type(), message.text()));
  page.on('pageerror', (error) => report('uncaught', error.stack ?? error.message));
}

// The browser, at the main window's size, on an interface already served at origin.
export async function startBrowser(origin) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS, headless: true });
  const context = await browser.newContext({ viewport: WINDOW });
  return {
    origin,
    // watch(page), when given, is called before the page loads, so that it sees every
    // request the page makes.
    async openPage(pathname, watch = () => {}) {
      const page = await context.newPage();
      reportPageLog(page, pathname);
      watch(page);
      await page.goto(origin + pathname);
      return page;
    },
    close: () => browser.close(),
  };
}

// Resolves once the page has put a frame on the screen after all it has done so far: what
// the handlers of an input changed at once is then drawn.
export function nextFrame(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// Takes the picture once the pointer and the focus are off the controls and every
// transition has ended.
export async function screenshot(page, name) {
  await page.mouse.move(WINDOW.width - 1, WINDOW.height - 1);
  await page.evaluate(() => document.activeElement?.blur());
  await page.waitForFunction(() => {
    const shadowRoots = (root) =>
      [...root.querySelectorAll('*')].flatMap((el) =>
        el.shadowRoot ? [el.shadowRoot, ...shadowRoots(el.shadowRoot)] : [],
      );
    return [document, ...shadowRoots(document)].every((root) =>
      root.getAnimations().every((animation) => animation.playState !== 'running'),
    );
  });
  await mkdir(screenshotDir, { recursive: true });
  await page.screenshot({ path: path.join(screenshotDir, `${name}.png`) });
}

// Clicks the top dialog's backdrop at a point beside the dialog. The toolkit ignores the
// backdrop while the dialog is still opening, so the click waits until the backdrop is
// what the point hits.
export async function clickBesideDialog(page, x, y) {
  await page.locator('ion-alert ion-backdrop').last().click({ position: { x, y } });
}
