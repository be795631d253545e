// Touch and pen on the picture. One finger or a pen paints as the left mouse
// button does (the Erase switch makes it the right button, as does a pen's
// eraser). Two fingers never paint: they zoom and move the picture
// (zoom.js), and a tap of two fingers shows the whole screen or the grid
// again. So that a finger that is the first of two paints nothing, a
// finger's stroke begins only once it has moved a little or lifted (a tap
// paints the one cell under it); a pen paints at once. The page neither
// scrolls nor zooms under the picture, and a tap gives the picture the
// keyboard. The mouse stays SDL's own.
import { Editor } from './editor.js';
import { pinchEnd, pinchMove, pinchStart, toggle } from './zoom.js';

// Each start of the editor brings a canvas of its own: the events are
// taken where they pass on their way up, and the canvas is the one hit.
const main = document.getElementById('drop');
// CSS pixels a finger may wander before its stroke begins.
const wander = 10;
// A two-finger tap: moved less than this (CSS pixels) and not spread.
const stillTap = 16;

const fingers = new Map();  // pointer id -> its last place, while down
let stroke = null;          // the pointer that paints: { id, buttons, begun, first }
let gesture = null;         // two fingers down: { moved }

// Canvas pixels, through whatever size and place the page shows the canvas at.
function place(e) {
  const canvas = Editor.canvas;
  const box = canvas.getBoundingClientRect();
  return [Math.floor((e.clientX - box.left) * canvas.width / box.width),
          Math.floor((e.clientY - box.top) * canvas.height / box.height)];
}
function send(e, buttons) {
  const [x, y] = place(e);
  Editor.pointer(x, y, buttons);
}
const erasing = (e) => document.getElementById('erase').checked || (e.buttons & 32) !== 0;
const point = (e) => ({ x: e.clientX, y: e.clientY });
const two = () => [...fingers.values()];

// The stroke begins where the finger came down, then follows it.
function begin(points) {
  stroke.begun = true;
  send(stroke.first, stroke.buttons);
  for (const p of points) send(p, stroke.buttons);
}

main.addEventListener('pointerdown', (e) => {
  // The picture's window, beside the canvas too (its black bars).
  const canvas = Editor.canvas;
  if (e.pointerType === 'mouse' || !canvas || !document.getElementById('view').contains(e.target)) return;
  // Kept from the browser: its mouse made of the touch, and its scrolling.
  e.preventDefault();
  canvas.focus({ preventScroll: true });
  e.target.setPointerCapture(e.pointerId);
  if (e.pointerType === 'touch') fingers.set(e.pointerId, point(e));
  if (fingers.size >= 2) {
    // A second finger: whatever the first was about to paint is dropped;
    // a stroke already under way ends where it is.
    if (stroke && stroke.begun) send(stroke.last || stroke.first, 0);
    stroke = null;
    if (!gesture) {
      const [a, b] = two();
      gesture = { moved: false, starts: [a, b] };
      pinchStart(a, b);
    }
    return;
  }
  if (stroke !== null || gesture !== null || !e.isPrimary) return;
  stroke = { id: e.pointerId, buttons: erasing(e) ? 2 : 1, begun: false,
             first: { clientX: e.clientX, clientY: e.clientY }, last: null };
  if (e.pointerType !== 'touch') begin([]);
});

main.addEventListener('pointermove', (e) => {
  if (fingers.has(e.pointerId)) fingers.set(e.pointerId, point(e));
  if (gesture) {
    const [a, b] = two();
    if (!a || !b) return;
    const [a0, b0] = gesture.starts;
    if (Math.hypot(a.x - a0.x, a.y - a0.y) > stillTap || Math.hypot(b.x - b0.x, b.y - b0.y) > stillTap)
      gesture.moved = true;
    pinchMove(a, b);
    return;
  }
  if (stroke === null || e.pointerId !== stroke.id) return;
  // Every point the browser saw, so that a quick stroke stays whole.
  const coalesced = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
  const points = (coalesced.length ? coalesced : [e]).map((p) => ({ clientX: p.clientX, clientY: p.clientY }));
  stroke.last = points[points.length - 1];
  if (stroke.begun) {
    for (const p of points) send(p, stroke.buttons);
  } else if (Math.hypot(e.clientX - stroke.first.clientX, e.clientY - stroke.first.clientY) > wander) {
    begin(points);
  }
});

const end = (e) => {
  fingers.delete(e.pointerId);
  if (gesture) {
    // The gesture lasts until the last finger is off the glass: the one
    // left behind never paints.
    if (fingers.size === 0) {
      if (!gesture.moved && e.type === 'pointerup') toggle();
      gesture = null;
      pinchEnd();
    }
    return;
  }
  if (stroke === null || e.pointerId !== stroke.id) return;
  const s = stroke;
  stroke = null;
  if (e.type === 'pointercancel' && !s.begun) return;
  // A tap: the cell under the finger, pressed and let go.
  if (!s.begun) send(s.first, s.buttons);
  send(e, 0);
};
main.addEventListener('pointerup', end);
main.addEventListener('pointercancel', end);
// A new run starts with no stroke or gesture under way.
Editor.addEventListener('started', () => { stroke = null; gesture = null; fingers.clear(); });
