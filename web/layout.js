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
'use strict';
(() => {
  const page = window.spritePage;
  const app = document.getElementById('app');
  const main = document.getElementById('drop');
  const view = document.getElementById('view');
  // Beside the picture: the buttons, status and keys need this much width.
  const sideLeast = 300;

  // Everything of the app but the picture, stacked: its height.
  function othersHeight() {
    let total = 0, shown = 0;
    for (const child of app.children) {
      if (child === main) continue;
      const box = child.getBoundingClientRect();
      if (box.height === 0 && getComputedStyle(child).display === 'none') continue;
      total += box.height;
      ++shown;
    }
    const style = getComputedStyle(app);
    return total + shown * parseFloat(style.rowGap || '0') + parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
  }

  function fit() {
    const aspect = page.view ? page.view.aspect() : 10 / 16;
    const width = document.documentElement.clientWidth, height = window.innerHeight;
    const style = getComputedStyle(app);
    const padX = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const padY = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
    const sideways = width > height && width - height >= sideLeast;
    app.classList.toggle('sideways', sideways);
    let w, h;
    if (sideways) {
      const room = height - padY;
      w = Math.min(room / aspect, width - padX - parseFloat(style.columnGap || '0') - sideLeast);
      h = Math.min(room, w * aspect);
      app.style.setProperty('--picture-width', Math.floor(w) + 'px');
    } else {
      app.style.removeProperty('--picture-width');
      const room = height - othersHeight();
      w = main.clientWidth;
      h = Math.min(w * aspect, Math.max(room, 0));
      // Too little room below: the picture keeps its shape, narrower.
      w = Math.min(w, h / aspect);
    }
    view.style.width = Math.floor(w) + 'px';
    view.style.height = Math.floor(h) + 'px';
    view.style.aspectRatio = 'auto';
    if (page.view) page.view.place();
  }
  page.layout = fit;

  // Whatever changes the room: the window, the keys of another screen, a
  // message, a kept work offered or gone.
  window.addEventListener('resize', fit);
  for (const id of ['keybar', 'status-box', 'restore', 'controls'])
    new ResizeObserver(() => fit()).observe(document.getElementById(id));
  fit();

  window.addEventListener('keydown', (e) => {
    if (e.key === 'Tab' && e.target.id === 'canvas') e.stopPropagation();
  }, true);
})();
