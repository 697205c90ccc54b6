// The views' way to the C++ side: one invoke(command, args), two transports.
// Inside the desktop window the host's relay carries events on the page's document to
// the command table; in a browser the development server takes POST /bridge/<command>.
// Both settle with the command's JSON value or reject with a BridgeError {code, message}.
// The Windows program's loopback server asks for its bridge token on every call, and
// lives as long as its pages say they are open.

import { diagnostic } from './log.js';

export class BridgeError extends Error {
  constructor(code, message) {
    super(message);
    this.name = 'BridgeError';
    this.code = code;
  }
}

// The container the interface runs in: "DesktopHost" when the host's relay marked the
// page, otherwise "Browser". This product has no mobile shell.
export function getPlatform() {
  return document.documentElement.dataset.platform === 'desktop-host' ? 'DesktopHost' : 'Browser';
}

export function invoke(command, args = {}) {
  return getPlatform() === 'DesktopHost' ? invokeThroughHost(command, args) : invokeOverHttp(command, args);
}

// Calls waiting for the host's reply, by the id the page gave them.
const pendingHostCalls = new Map();
let lastCallId = 0;

// The relay hears a call and the page its reply as they are dispatched, with no task in
// between for a rendering update to run first. The details are JSON text: a string is
// the same in the page's script world and in the relay's, where an object made in one
// is not handed to the other as it is.
document.addEventListener('qm73:bridge-reply', (event) => {
  const reply = JSON.parse(event.detail);
  const call = pendingHostCalls.get(reply.id);
  if (!call) return;
  pendingHostCalls.delete(reply.id);
  if (reply.ok) call.resolve(reply.value);
  else call.reject(new BridgeError(reply.error?.code ?? 'internal', reply.error?.message ?? 'the host gave no reason'));
});

function invokeThroughHost(command, args) {
  const id = ++lastCallId;
  return new Promise((resolve, reject) => {
    pendingHostCalls.set(id, { resolve, reject });
    document.dispatchEvent(new CustomEvent('qm73:bridge-call', { detail: JSON.stringify({ id, command, args }) }));
  });
}

// The Windows program's bridge token, handed to the page once in the fragment of the
// address its launch sends it on to (no server gets a fragment), and kept for the tab so
// that a reload still reaches the bridge. It goes out only as a header of the page's own
// calls: a cookie would go to every server on 127.0.0.1, whatever its port.
function takeBridgeToken() {
  const handed = new URLSearchParams(location.hash.slice(1)).get('bridge-token');
  if (handed) {
    sessionStorage.setItem('qm73-bridge-token', handed);
    history.replaceState(history.state, '', location.pathname + location.search);
  }
  return sessionStorage.getItem('qm73-bridge-token');
}

const bridgeToken = getPlatform() === 'Browser' ? takeBridgeToken() : null;
const tokenHeader = bridgeToken ? { 'QM73-Bridge-Token': bridgeToken } : {};

// The page tells the program it is open, now and every few seconds, and that it goes. The
// goodbye is sent as the page unloads: the request goes on without it (keepalive), and
// its promise fails with the page, which has no one left to tell.
const PAGE_ALIVE_EVERY_MS = 10_000;
if (bridgeToken) {
  const page = [...crypto.getRandomValues(new Uint32Array(4))].join('-');
  const tell = (what) =>
    fetch(`/page/${what}`, { method: 'POST', keepalive: true, headers: { ...tokenHeader, 'QM73-Page': page } });
  const alive = () => tell('alive').catch((error) => diagnostic('page alive not told', error));
  alive();
  setInterval(alive, PAGE_ALIVE_EVERY_MS);
  addEventListener('pageshow', (event) => event.persisted && alive());
  addEventListener('pagehide', () => tell('gone').catch(() => {}));
}

async function invokeOverHttp(command, args) {
  const response = await fetch(`/bridge/${encodeURIComponent(command)}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...tokenHeader },
    body: JSON.stringify(args),
  });
  // An answer that is not JSON is no answer of the command table (a proxy's page, a
  // broken server): the call fails rather than settling with nothing.
  const body = await response.json().catch(() => undefined);
  if (body === undefined) {
    throw new BridgeError('internal', `${command} was answered with no JSON (HTTP status ${response.status})`);
  }
  if (response.ok) return body;
  throw new BridgeError(body?.code ?? 'http', body?.message ?? `HTTP status ${response.status}`);
}

// Opens url in the print window of id; the desktop host decides its label and size, a
// browser opens it as a window of the print window's size (the Windows program's Edge
// window among them). Completes once it is open and fails with the host's error when it
// cannot be.
export async function openWindow(id, url, title) {
  diagnostic('openWindow', title);
  if (getPlatform() === 'Browser') {
    window.open(url, '_blank', 'popup,width=800,height=600');
    return;
  }
  await invoke('window.open', { id, url, title });
  diagnostic('print window created');
}
