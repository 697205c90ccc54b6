// The QR result screen's dialog over the screen that opened it: a backdrop and a panel
// that nearly fills the main window, drawn by the interface itself. The toolkit's modal
// dialog left part of the page process's memory behind each time it closed in the desktop
// window (about 0.2 MB an order, never given back), and a counter opens one per order all
// day.

export const RESULT_DIALOG_CLOSED = 'resultdialogclosed';

// The closing animation's length in result_dialog.css.
const LEAVE_MILLISECONDS = 200;

// Each closing dialog's promise of being gone.
const closing = new WeakMap();

// Opens the dialog around the element (the result screen's view).
export function openResultDialog(content) {
  const dialog = document.createElement('div');
  dialog.className = 'result-dialog';
  const backdrop = document.createElement('div');
  backdrop.className = 'result-dialog-backdrop';
  const panel = document.createElement('div');
  panel.className = 'result-dialog-panel';
  panel.setAttribute('role', 'dialog');
  panel.setAttribute('aria-modal', 'true');
  panel.tabIndex = -1;
  content.classList.add('ion-page');
  panel.append(content);
  dialog.append(backdrop, panel);
  (document.querySelector('ion-app') ?? document.body).append(dialog);
  // Keys go to the dialog, not to the control that opened it.
  panel.focus();
}

// Closes the dialog the element is in; resolves once it is gone from the page, which
// closes the view's model. A second call while it closes changes nothing.
export function closeResultDialog(content) {
  const dialog = content.closest('.result-dialog');
  if (!dialog) return Promise.resolve();
  if (!closing.has(dialog)) {
    dialog.classList.add('closing');
    closing.set(
      dialog,
      new Promise((resolve) =>
        setTimeout(() => {
          dialog.remove();
          document.dispatchEvent(new Event(RESULT_DIALOG_CLOSED));
          resolve();
        }, LEAVE_MILLISECONDS),
      ),
    );
  }
  return closing.get(dialog);
}

// Widens the dialog the element is in for a while.
export function widenResultDialog(content, milliseconds) {
  const panel = content.closest('.result-dialog-panel');
  if (!panel) return;
  panel.classList.add('wide');
  setTimeout(() => panel.classList.remove('wide'), milliseconds);
}
