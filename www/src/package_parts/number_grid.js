// The number grid's view piece, drawn inside a package screen's view from the grid's part
// of the view JSON (src/screens/number_grid.h). A click on a ball is one event for the
// model; the window's width is reported as it changes, since the model lays out the rows.

import { html, nothing } from 'lit-html';

function cell(ball) {
  if (!ball) return html`<div class="grid-cell"></div>`;
  return html`<div class="grid-cell">
    <div class="ball ${ball.look}" data-index=${ball.index} data-zone2=${ball.zone2 ? 'true' : 'false'}>
      ${ball.label}
    </div>
  </div>`;
}

const rows = (cells) => cells.map((row) => html`<div class="grid-row">${row.map(cell)}</div>`);

function clickedBall(event, send) {
  const ball = event.target.closest('.ball[data-index]');
  if (ball) send({ op: 'clickNumber', index: Number(ball.dataset.index), zone2: ball.dataset.zone2 === 'true' });
}

// zone2Slot: the owning screen's content under "第二區", shown for every game.
export function numberGrid(grid, send, zone2Slot = nothing) {
  return html`<div class="number-grid" style="--ball-size: ${grid.ballSize}px" @click=${(e) => clickedBall(e, send)}>
    ${rows(grid.rows)} ${grid.zone2Heading ? html`<div class="zone2-heading">${grid.zone2Heading}</div>` : nothing}
    <div class="zone2-slot">${zone2Slot}</div>
    ${grid.zone2Rows ? rows(grid.zone2Rows) : nothing}
  </div>`;
}

// Reports the window's width whenever it changes, at most once a frame; returns the
// function that stops it.
export function reportWindowWidth(send) {
  let pending = false;
  const report = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      send({ op: 'resize', width: window.innerWidth });
    });
  };
  window.addEventListener('resize', report);
  return () => window.removeEventListener('resize', report);
}
