// How the screen machinery and the views reach the shell above them, which they never
// import (the shell imports them): they tell it what happened by events on the document.

// The home screen is drawn and the host told so: the shell prepares the other views.
export const HOME_SCREEN_DRAWN = 'homescreendrawn';

export function tellShell(eventName, detail) {
  document.dispatchEvent(new CustomEvent(eventName, { detail }));
}
