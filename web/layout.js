// The editor's part of the page fitted to the window, so that the picture,
// the status line, the page's buttons and the keys of the editor's screen
// are all in view without scrolling, on a phone held either way, a tablet
// and a laptop. Wider than tall, the picture takes the window's height and
// everything else stands beside it; taller than wide, it takes the width and
// the rest goes above and below. The picture's window (#view) has the shape
// zoom.js asks for (square for the grid, the screen's shape otherwise) and
// is as large as the room left allows.
// Tab and Shift+Tab leave the picture: the editor has no use for Tab, and
// the canvas would otherwise keep them.
import { Editor } from './editor.js';
import { aspect, onReshape, place } from './zoom.js';

const app = document.getElementById('app');
const main = document.getElementById('drop');
const view = document.getElementById('view');
// Beside the picture: the buttons, status and keys need this much width.
const sideLeast = 300;

// Everything of the app but the picture, stacked: its height.
function othersHeight() {
  let total = 0, shown = 0;
  for (const child of app.children) {
    if (child === main || getComputedStyle(child).display === 'none') continue;
    total += child.getBoundingClientRect().height;
    ++shown;
  }
  const style = getComputedStyle(app);
  return total + shown * parseFloat(style.rowGap || '0') + parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
}

function fit() {
  const shape = aspect();
  const width = document.documentElement.clientWidth, height = window.innerHeight;
  const style = getComputedStyle(app);
  const padX = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
  const padY = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
  const sideways = width > height && width - height >= sideLeast;
  app.classList.toggle('sideways', sideways);
  let w, h;
  if (sideways) {
    const room = height - padY;
    w = Math.min(room / shape, width - padX - parseFloat(style.columnGap || '0') - sideLeast);
    h = Math.min(room, w * shape);
    app.style.setProperty('--picture-width', Math.floor(w) + 'px');
  } else {
    app.style.removeProperty('--picture-width');
    const room = height - othersHeight();
    w = main.clientWidth;
    h = Math.min(w * shape, Math.max(room, 0));
    // Too little room below: the picture keeps its shape, narrower.
    w = Math.min(w, h / shape);
  }
  view.style.width = Math.floor(w) + 'px';
  view.style.height = Math.floor(h) + 'px';
  view.style.aspectRatio = 'auto';
  place();
}
onReshape(fit);

// Whatever changes the room: the window, the keys of another screen, a
// message, a kept work offered or gone, another size's canvas.
window.addEventListener('resize', fit);
for (const id of ['keybar', 'status-box', 'restore', 'top'])
  new ResizeObserver(() => fit()).observe(document.getElementById(id));
Editor.addEventListener('started', fit);
fit();

window.addEventListener('keydown', (e) => {
  if (e.key === 'Tab' && e.target.id === 'canvas') e.stopPropagation();
}, true);
