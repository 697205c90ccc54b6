// The interface's report when it cannot go on (its first screen did not open): the page
// says so instead of staying blank, and inside the desktop host the host ends with its own
// fatal report.

import { getPlatform, invoke } from '../screen/bridge.js';
import { diagnostic } from '../screen/log.js';

// The host's fatal report text, so the page and the host say the same.
const FATAL_ERROR_TEXT = 'an error occurred while running the application';

export async function reportFatal(detail) {
  diagnostic(FATAL_ERROR_TEXT, detail);
  const report = document.createElement('pre');
  report.className = 'fatal-report';
  report.textContent = `${FATAL_ERROR_TEXT}: ${detail}`;
  document.body.replaceChildren(report);
  if (getPlatform() === 'DesktopHost') {
    await invoke('app.fatal', { detail: String(detail) }).catch((error) => diagnostic('fatal report not sent', error));
  }
}
