// Times one click on a number-grid ball: from the click to the frame in which the ball
// shows its new look (the first animation frame after the model's answer changed it).
// A classic script, so both the browser benchmark and the desktop probe can load it.

window.qm73GridLatency = {
  // Resolves with the milliseconds of the next click on ball.
  watch(ball) {
    let clickedAt = 0;
    ball.addEventListener(
      'click',
      () => {
        clickedAt = performance.now();
      },
      { capture: true, once: true },
    );
    return new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        observer.disconnect();
        requestAnimationFrame(() => resolve(performance.now() - clickedAt));
      });
      observer.observe(ball, { attributes: true, attributeFilter: ['class'] });
    });
  },

  // "n=200 p50=… p95=… max=…" in milliseconds.
  summary(samples) {
    const sorted = [...samples].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)].toFixed(1);
    return `n=${sorted.length} p50=${at(0.5)}ms p95=${at(0.95)}ms max=${at(1)}ms`;
  },
};
