// The picture at the largest size the page's width allows (and no taller than
// most of the window), kept to its shape.
// Where that costs at most a tenth of the width, the picture is a whole
// number of device pixels for each of the editor's 320 pixels across, so
// every pixel is as wide as the next; otherwise (a phone, whose few device
// pixels per picture pixel leave large steps) it takes the whole width.
// Until then the style sheet keeps it within the width.
// Tab and Shift+Tab leave the picture: the editor has no use for Tab, and
// the canvas would otherwise keep them.
'use strict';
(() => {
  const main = document.getElementById('drop');
  const across = 320;
  const tallest = 0.85;

  function fit() {
    // Each start of the editor brings a canvas of its own.
    const canvas = document.getElementById('canvas');
    if (!canvas) return;
    const ratio = window.devicePixelRatio || 1;
    // No taller than most of the window, so the keys under it stay in view.
    const room = Math.min(main.clientWidth, window.innerHeight * tallest * 16 / 10) * ratio;
    const whole = Math.floor(room / across) * across;
    const width = (whole >= across && whole >= room * 0.9 ? whole : room) / ratio;
    canvas.style.setProperty('width', width + 'px', 'important');
    canvas.style.setProperty('height', (width * 10 / 16) + 'px', 'important');
  }
  // Only once the editor has its window: the canvas is the editor's, made
  // anew at each start.
  const page = window.spritePage;
  const previous = page.onScreen;
  let fitting = false;
  page.onScreen = () => {
    if (previous) previous();
    // A new editor's canvas is fitted once it has its window.
    if (fitting) { if (!document.getElementById('canvas').style.width) fit(); return; }
    fitting = true;
    new ResizeObserver(fit).observe(main);
    window.addEventListener('resize', fit);
    fit();
  };

  window.addEventListener('keydown', (e) => {
    if (e.key === 'Tab' && e.target.id === 'canvas') e.stopPropagation();
  }, true);
})();
