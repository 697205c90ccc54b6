// How the screen machinery and the views reach the shell above them, which they never
// import (the shell imports them): they tell it what happened by events on the document,
// and what they need done by it the shell hands them as functions at start-up.

// The home screen is drawn and the host told so: the shell prepares the other views.
export const HOME_SCREEN_DRAWN = 'homescreendrawn';
// The interface cannot go on (its first screen did not open); the detail says why, and the
// shell gives its fatal report.
export const INTERFACE_CANNOT_GO_ON = 'interfacecannotgoon';

export function tellShell(eventName, detail) {
  document.dispatchEvent(new CustomEvent(eventName, { detail }));
}

let services = null;

// Handed over before any screen opens: { startToolkit, loadResultView }, each settling
// once done (the toolkit started and its frame drawn; the result screen's view defined).
export function provideShellServices(given) {
  services = given;
}

export function shellServices() {
  if (!services) throw new Error('the shell has not handed over its services');
  return services;
}
