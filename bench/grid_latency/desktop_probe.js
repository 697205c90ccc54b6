// Added to the interface of the desktop benchmark program only: from the home screen it
// opens the system package of 649, clicks balls 01..10 in turn 200 times (selecting, then
// unselecting them), and reports the click-to-frame times through the host's readiness
// line, "ready: grid-latency n=200 p50=… p95=… max=…" on standard error.

const CLICKS = 200;
const BALLS = 10;

async function appear(selector) {
  for (;;) {
    const found = document.querySelector(selector);
    if (found) return found;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function report(line) {
  const call = { id: -1, command: 'app.ready', args: { screen: line } };
  document.dispatchEvent(new CustomEvent('qm73:bridge-call', { detail: JSON.stringify(call) }));
}

(await appear('app-home .tile-cell[data-tile="packagesystem"]')).click();
await appear('app-package-system .number-grid .ball');
const samples = [];
for (let click = 0; click < CLICKS; click++) {
  const ball = document.querySelector(`app-package-system .ball[data-index="${click % BALLS}"]`);
  const timed = window.qm73GridLatency.watch(ball);
  ball.click();
  samples.push(await timed);
}
report(`grid-latency ${window.qm73GridLatency.summary(samples)}`);
