// The picture at the largest size the page's width allows (and no taller than
// most of the window), kept to the shape of the editor's picture.
// Where that costs at most a tenth of the width, the picture is a whole
// number of device pixels for each pixel across of the editor's picture
// (its width as the editor gives it), so every pixel is as wide as the next;
// otherwise (a phone, whose few device pixels per picture pixel leave large
// steps) it takes the whole width.
// Tab and Shift+Tab leave the picture: the editor has no use for Tab, and
// the canvas would otherwise keep them.
import { Editor } from './editor.js';

const main = document.getElementById('drop');
const tallest = 0.85;

function fit() {
  const canvas = Editor.canvas;
  const facts = Editor.facts;
  if (!canvas || !facts) return;
  const across = facts.screen.width;
  const shape = facts.screen.height / facts.screen.width;
  const ratio = window.devicePixelRatio || 1;
  // No taller than most of the window, so the keys under it stay in view.
  const room = Math.min(main.clientWidth, window.innerHeight * tallest / shape) * ratio;
  const whole = Math.floor(room / across) * across;
  const width = (whole >= across && whole >= room * 0.9 ? whole : room) / ratio;
  canvas.style.setProperty('width', width + 'px', 'important');
  canvas.style.setProperty('height', (width * shape) + 'px', 'important');
}

new ResizeObserver(fit).observe(main);
window.addEventListener('resize', fit);
// Each size's editor brings a canvas of its own.
Editor.addEventListener('started', fit);

window.addEventListener('keydown', (e) => {
  if (e.key === 'Tab' && e.target.id === 'canvas') e.stopPropagation();
}, true);
