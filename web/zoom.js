// The picture in its window (#view): the editor's canvas, shown whole or
// magnified to the part the editor says is worth it. On the editing screen
// of a touch screen (and wherever the Zoom button asks for it) that is the
// edit grid, so that a finger can hit one cell; on a text screen it is the
// text in use, so that it reads on a phone; elsewhere (all graphs) the whole
// screen. The rectangles are the editor's (its facts' grid, its text in
// use): the pixels are the editor's own, only shown larger. Two fingers zoom
// and move the picture further (pointer.js); whenever the editor leaves the
// grid, the screen it goes to shows as it asks.
import { Editor } from './editor.js';
import { testHooks } from './test_hooks.js';

const view = document.getElementById('view');
const button = document.getElementById('zoom');
const canvas = () => Editor.canvas;
// layout.js sizes the window again when the shape asked for changes.
let relayout = null;
export function onReshape(act) { relayout = act; }

// On a touch screen the grid is magnified unless the user asks for the
// whole screen; with a mouse, the other way round.
const touch = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
let wantGrid = touch;
// What is shown: the rectangle (canvas pixels) fitted into the window,
// whether it is the grid, and the user's own zoom and move on top of it.
let shown = null;
let user = { zoom: 1, x: 0, y: 0 };
// The scale the picture was last placed at, for the tests and the pinch.
let placed = { scale: 1, left: 0, top: 0 };
// Two fingers on the picture: where they began.
let pinching = null;

const onGrid = () => Boolean(Editor.running && Editor.status && Editor.status.screen === 'editing');

// The rectangle the editor's screen asks to be shown now, in canvas pixels.
function wanted() {
  const c = canvas();
  if (!c) return null;
  const whole = { x: 0, y: 0, w: c.width, h: c.height, text: false, grid: false };
  if (!Editor.running) return whole;
  if (onGrid()) {
    if (!wantGrid) return whole;
    // The grid in the screen's pixels, which the canvas shows enlarged.
    const { grid, screen } = Editor.facts;
    const k = c.width / screen.width;
    return { x: grid.left * k, y: grid.top * k, w: grid.width * k, h: grid.height * k, text: false, grid: true };
  }
  const r = Editor.textRect();
  return { x: r.left, y: r.top, w: r.width, h: r.height, text: r.text, grid: false };
}
const same = (a, b) => a && b && a.x === b.x && a.y === b.y && a.w === b.w && a.h === b.h && a.grid === b.grid;

// The window's shape for what is shown, height over width: square for the
// grid, the screen's 16:10 for everything else (text is fitted into that,
// so the page does not jump at each line the editor writes).
export function aspect() {
  const r = shown || wanted();
  const c = canvas();
  const screen = c ? c.height / c.width : 10 / 16;
  return r && r.grid ? Math.max(screen, Math.min(1, r.h / r.w)) : screen;
}

// Places the canvas in the window: the rectangle fitted and centred, the
// user's zoom and move on top, never moved further than shows nothing.
// The scale the rectangle is fitted at, and the least and most the user
// can zoom to: the whole screen, and a few cells.
function scales() {
  const c = canvas();
  const bw = view.clientWidth, bh = view.clientHeight;
  const fit = Math.min(bw / shown.w, bh / shown.h);
  const least = Math.min(bw / c.width, bh / c.height);
  // Text is magnified to read on a phone, not beyond: on a large screen
  // the whole text screen shows.
  const base = shown.text ? Math.max(least, Math.min(fit, 1.5)) : Math.max(fit, least);
  return { base, least, most: base * 8 };
}

export function place() {
  const c = canvas();
  if (!c || !shown) return;
  const bw = view.clientWidth, bh = view.clientHeight;
  if (!bw || !bh) return;
  const ratio = window.devicePixelRatio || 1;
  const { base: fit, least, most } = scales();
  let scale = Math.min(Math.max(fit * user.zoom, least), most);
  if (user.zoom === 1 && ratio < 2) {
    // Each of the editor's pixels a whole number of device pixels, where
    // that costs at most a tenth of the size: every pixel as wide as the
    // next. A text pixel is one canvas pixel, a graphics pixel two. On a
    // screen of two device pixels to the CSS pixel or more, one pixel
    // more or less does not show, and the size counts more.
    const unit = (shown.text ? 1 : 2) * ratio;
    const whole = Math.floor(scale * unit) / unit;
    if (whole >= scale * 0.9 && whole > 0) scale = whole;
  }
  const width = c.width * scale, height = c.height * scale;
  let left = bw / 2 - (shown.x + shown.w / 2 + user.x) * scale;
  let top = bh / 2 - (shown.y + shown.h / 2 + user.y) * scale;
  // The rectangle starts at the canvas's edge: keep that edge at the
  // window's, rather than centre the rectangle and show the bars.
  left = width <= bw ? (bw - width) / 2 : Math.min(0, Math.max(bw - width, left));
  top = height <= bh ? (bh - height) / 2 : Math.min(0, Math.max(bh - height, top));
  c.style.width = width + 'px';
  c.style.height = height + 'px';
  c.style.left = left + 'px';
  c.style.top = top + 'px';
  placed = { scale, left, top };
  // What the move and zoom come to after keeping the picture in view.
  user.x = (bw / 2 - left) / scale - shown.x - shown.w / 2;
  user.y = (bh / 2 - top) / scale - shown.y - shown.h / 2;
  if (user.zoom === 1 && Math.abs(user.x) < 1e-6) user.x = 0;
  if (user.zoom === 1 && Math.abs(user.y) < 1e-6) user.y = 0;
  user.zoom = scale / fit;
  if (Math.abs(user.zoom - 1) < 0.11 && !pinching) user.zoom = 1;
}

// Looks at what the editor shows now; a new rectangle starts afresh.
function follow() {
  const next = wanted();
  if (!next) return;
  button.hidden = !onGrid();
  button.setAttribute('aria-pressed', String(wantGrid));
  button.textContent = wantGrid ? 'Whole screen' : 'Zoom to grid';
  if (same(next, shown)) return;
  const reshaped = !shown || next.grid !== shown.grid;
  shown = next;
  user = { zoom: 1, x: 0, y: 0 };
  if (reshaped && relayout) relayout();
  else place();
}

export function toggle() {
  wantGrid = !wantGrid;
  follow();
}
button.addEventListener('click', toggle);

// Two fingers: the picture's point under their middle stays under it as
// they spread, close and move.
const middle = (a, b) => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
const apart = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
export function pinchStart(a, b) {
  const box = view.getBoundingClientRect();
  const m = middle(a, b);
  pinching = { distance: Math.max(apart(a, b), 1), scale: placed.scale,
               at: { x: (m.x - box.left - placed.left) / placed.scale, y: (m.y - box.top - placed.top) / placed.scale } };
}
export function pinchMove(a, b) {
  if (!pinching || !shown) return;
  const box = view.getBoundingClientRect();
  const m = middle(a, b);
  const scale = pinching.scale * apart(a, b) / pinching.distance;
  user.zoom = scale / scales().base;
  const left = m.x - box.left - pinching.at.x * scale;
  const top = m.y - box.top - pinching.at.y * scale;
  user.x = (view.clientWidth / 2 - left) / scale - shown.x - shown.w / 2;
  user.y = (view.clientHeight / 2 - top) / scale - shown.y - shown.h / 2;
  place();
}
export function pinchEnd() {
  pinching = null;
}

// Whatever the editor shows next; a new run's canvas starts afresh.
Editor.addEventListener('status', follow);
Editor.addEventListener('started', () => { shown = null; });
Editor.addEventListener('ended', follow);

// For the tests: what is shown and at what scale.
testHooks.view = () => ({ rect: shown, scale: placed.scale, left: placed.left, top: placed.top, zoom: user.zoom,
                          grid: Boolean(shown && shown.grid) });
