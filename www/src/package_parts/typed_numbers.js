// Numbers typed on the keyboard on a package screen, so a slip can be keyed in rather
// than tapped: the digits of one number (after "z" for the second zone), ended by a
// space, a comma or Enter, go to the model as one typeNumber event, which it answers as a
// tap on that ball. Escape clears what is being typed and Backspace takes back a key; a
// small field shows the keys so far. Keys meant for a dialog or a text field are left
// alone.

const ENDS = [' ', ',', 'Enter'];

// Starts listening for the screen view host; returns the function that stops it.
export function listenForTypedNumbers(host, send) {
  let typed = '';
  const field = document.createElement('div');
  field.className = 'typed-number';
  field.hidden = true;
  document.body.append(field);
  const show = () => {
    field.textContent = `輸入號碼：${typed}`;
    field.hidden = typed === '';
  };

  const takesKeys = (event) =>
    !event.ctrlKey &&
    !event.altKey &&
    !event.metaKey &&
    !event.target.closest?.('input, textarea') &&
    !document.querySelector('ion-alert, .result-dialog') &&
    !host.closest('.ion-page-hidden');

  const onKey = (event) => {
    if (!takesKeys(event)) return;
    const { key } = event;
    if (/^[0-9]$/.test(key) || (/^[zZ]$/.test(key) && typed === '')) {
      typed += key;
      // A space or Enter that ends the number must not press a button the last tap focused.
      document.activeElement?.blur();
    } else if (key === 'Backspace') {
      typed = typed.slice(0, -1);
    } else if (key === 'Escape') {
      typed = '';
    } else if (ENDS.includes(key) && typed !== '') {
      send({ op: 'typeNumber', typed });
      typed = '';
    } else {
      return;
    }
    event.preventDefault();
    show();
  };
  document.addEventListener('keydown', onKey);
  return () => {
    document.removeEventListener('keydown', onKey);
    field.remove();
  };
}
