// Touch and pen on the picture. One finger or a pen paints as the left mouse
// button does (the Erase switch makes it the right button, as does a pen's
// eraser); a second finger never paints. The page neither scrolls nor zooms
// under a stroke, and a tap gives the picture the keyboard. The mouse stays
// SDL's own.
import { Editor } from './editor.js';

// Each size's editor brings a canvas of its own: the events are taken where
// they pass on their way up, and the canvas is the one hit.
const main = document.getElementById('drop');
let stroke = null;  // the pointer that paints, while it is down

// Canvas pixels, through whatever size the page shows the canvas at.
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

main.addEventListener('pointerdown', (e) => {
  const canvas = e.target;
  if (e.pointerType === 'mouse' || canvas !== Editor.canvas) return;
  // Kept from the browser: its mouse made of the touch, and its scrolling.
  e.preventDefault();
  canvas.focus({ preventScroll: true });
  if (stroke !== null || !e.isPrimary) return;
  stroke = { id: e.pointerId, buttons: erasing(e) ? 2 : 1 };
  canvas.setPointerCapture(e.pointerId);
  send(e, stroke.buttons);
});
main.addEventListener('pointermove', (e) => {
  if (stroke === null || e.pointerId !== stroke.id) return;
  // Every point the browser saw, so that a quick stroke stays whole.
  const points = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
  for (const p of points.length ? points : [e]) send(p, stroke.buttons);
});
const end = (e) => {
  if (stroke === null || e.pointerId !== stroke.id) return;
  stroke = null;
  send(e, 0);
};
main.addEventListener('pointerup', end);
main.addEventListener('pointercancel', end);
// A new run starts with no stroke under way.
Editor.addEventListener('started', () => { stroke = null; });
