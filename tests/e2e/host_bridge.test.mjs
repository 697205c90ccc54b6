// The page's side of the desktop host's bridge: inside the host the views speak through
// events on the page's document to the host's relay instead of HTTP. A stand-in relay,
// written to the host's contract, carries the calls on to the development server here.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startSession } from './harness.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(async () => {
  await session?.close();
});

// What the host's user script does at document start, in the page's own world. (The
// root element exists only once parsing began; the interface's module runs later still.)
function standInRelay() {
  document.addEventListener(
    'readystatechange',
    () => {
      document.documentElement.dataset.platform = 'desktop-host';
    },
    { once: true },
  );
  window.relayedCalls = [];
  document.addEventListener('qm73:bridge-call', async (event) => {
    const call = JSON.parse(event.detail);
    window.relayedCalls.push({ command: call.command, args: call.args });
    const response = await fetch(`/bridge/${call.command}`, { method: 'POST', body: JSON.stringify(call.args) });
    const body = await response.json();
    const reply = response.ok ? { ok: true, value: body } : { ok: false, error: body };
    document.dispatchEvent(new CustomEvent('qm73:bridge-reply', { detail: JSON.stringify({ id: call.id, ...reply }) }));
  });
}

test('inside the desktop host the views call through the relay', async () => {
  const page = await session.openPage('/assets/shapes.svg');
  await page.addInitScript(standInRelay);
  const overHttp = [];
  page.on('request', (request) => {
    if (request.frame() === page.mainFrame() && request.url().includes('/bridge/')) overHttp.push(request.url());
  });
  const ready = page.waitForResponse((response) => response.url().endsWith('/bridge/app.ready'));
  await page.goto(`${session.origin}/`);
  await page.waitForSelector('app-home .tile-cell img');
  await ready;

  const commands = await page.evaluate(() => window.relayedCalls.map((call) => call.command));
  assert.deepEqual(commands.slice(0, 1), ['screen.open']);
  assert.ok(commands.includes('app.ready'));
  assert.equal(overHttp.length, commands.length, 'every bridge request came from the stand-in relay');

  await page.close();
});

// The home screen has nowhere to give way to: when it cannot open, the page reports the
// fault once, and inside the host asks the host for its fatal report.
test('a home screen that cannot open ends in the fatal report, over HTTP and through the relay', async () => {
  const cases = [
    { name: 'an answer that is not JSON', relay: false, status: 200, contentType: 'text/html', body: '<html></html>' },
    {
      name: 'a failed call through the relay',
      relay: true,
      status: 500,
      contentType: 'application/json',
      body: JSON.stringify({ code: 'internal', message: 'no screens' }),
    },
  ];
  for (const c of cases) {
    const page = await session.openPage('/assets/shapes.svg');
    if (c.relay) await page.addInitScript(standInRelay);
    let opens = 0;
    await page.route('**/bridge/screen.open', (route) => {
      opens += 1;
      return route.fulfill({ status: c.status, contentType: c.contentType, body: c.body });
    });
    await page.goto(`${session.origin}/`);
    const report = await page.waitForSelector('.fatal-report');
    const fatalText = /^an error occurred while running the application: the home screen could not open/;
    assert.match(await report.textContent(), fatalText, c.name);
    assert.equal(opens, 1, `${c.name}: the home screen is not opened again and again`);
    if (c.relay) {
      const fatal = await page.evaluate(() => window.relayedCalls.filter((call) => call.command === 'app.fatal'));
      assert.equal(fatal.length, 1, c.name);
      assert.match(fatal[0].args.detail, /no screens/);
    }
    await page.close();
  }
});
