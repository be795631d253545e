// The page on the devices students have, in headless Chromium: served under a
// sub-path, driven by real touch events and the on-screen keys, laid out for
// a phone, reloaded with no network, installable, and checked by axe-core.
// Edits are checked against the desktop build run through its script backend.
//   node devices_test.mjs PAGE_DIR DESKTOP_BIN WORK_DIR SCREENSHOT_DIR
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { colourReader, desktop as runDesktop, launch, modules, ready as editorReady, screen, settled } from './browser.mjs';
import { check, finish } from './checks.mjs';
import { serve } from './serve.mjs';

const axePath = modules.resolve('axe-core/axe.min.js');

const [pageDir, desktopBin, work, shots] = process.argv.slice(2);
const fixture = path.join(path.dirname(new URL(import.meta.url).pathname), 'fixtures', 'EDIT.D32');
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });
fs.mkdirSync(shots, { recursive: true });

// The desktop editor run through its script backend in a directory of its own.
const desktop = (dir, args, script, program = 'sprite32') => runDesktop(desktopBin, program, dir, args, script);

const server = await serve(pageDir);
const url = server.url;
const { browser, downloads, downloaded } = await launch(work);
const cdp = await browser.target().createCDPSession();

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const tablet = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const laptop = { width: 1366, height: 768, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

// A page of its own. With `inputAlone`, the editor's own look around for
// input that came another way (every 5 s) is put off for good: whatever
// changes then, changes by the wake its input gave.
async function openPage(viewport, query = '', { inputAlone = false } = {}) {
  const page = await browser.newPage();
  page.setDefaultTimeout(20000);
  await page.evaluateOnNewDocument(colourReader);
  if (inputAlone) await page.evaluateOnNewDocument(() => { window.ostrovanLookAroundMs = 600000; });
  await page.setViewport(viewport);
  await page.goto(url + 'index.html' + query);
  await ready(page);
  return page;
}
// The editor waits for input (it starts at once, beside any work an earlier
// test left in the browser's storage), and the page has listed those works
// above the picture, so that nothing moves the picture any more.
async function ready(page) {
  await editorReady(page);
  await page.waitForFunction(() => window.spritePage.listed);
}
// Taps a key of the bar and waits until the editor has taken it and waits
// again, its key bar showing the keys of the screen it says it shows.
async function tapKey(page, name) {
  const button = await page.waitForSelector(`#keybar button[aria-label="${name}"]`);
  // The click a tap makes may come after the tap's own events: the key is
  // handed over once the bar has seen it.
  await page.evaluate(() => {
    window.keyTapped = false;
    document.getElementById('keybar').addEventListener('click', () => { window.keyTapped = true; },
                                                       { once: true, capture: true });
  });
  await button.tap();
  await page.waitForFunction(() => window.keyTapped);
  await settled(page);
  await page.waitForFunction(() => document.getElementById('keybar').dataset.screen === window.spritePage.editor.status.screen);
}
// The page position of mode 13h pixel (x, y), through the picture's scale.
async function at(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return { x: box.x + (x + 0.5) * box.width / 320, y: box.y + (y + 0.5) * box.height / 200 };
}
const colourAt = (page, x, y) => page.evaluate((px, py) => window.colourAt(px, py), x, y);
// Waits until the canvas shows another colour than `before` at (x, y).
const colourChanged = (page, x, y, before) =>
  page.waitForFunction((px, py, was) => window.colourAt(px, py) !== was, {}, x, y, before);
// A drag by one finger through mode 13h pixels `points`, by real touch events.
// `during` runs while the finger is still down.
async function fingerDrag(page, points, during) {
  const touch = await page.target().createCDPSession();
  const first = await at(page, ...points[0]);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
  for (const p of points.slice(1))
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [await at(page, ...p)] });
  if (during) await during();
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await touch.detach();
  await settled(page);
}
// Pixels along a line from (x0, y0) in `n` steps of (dx, dy).
const line = (x0, y0, dx, dy, n) => Array.from({ length: n + 1 }, (_, i) => [x0 + i * dx, y0 + i * dy]);
const driver = (points, buttons) => [...points.map(([x, y]) => `mouse ${x * 2} ${y} ${buttons}`),
                                     `mouse ${points.at(-1)[0] * 2} ${points.at(-1)[1]} 0`];

// One session: a diagonal stroke, part of it erased, the next graph, a stroke
// there undone, and a save.
const diagonal = line(10, 10, 3, 3, 30);
const erased = line(40, 40, 3, 3, 10);
const undone = line(20, 60, 4, 0, 10);

await check('a session by finger and on-screen keys alone saves what the desktop saves with the mouse', async () => {
  const dir = path.join(work, 'session');
  desktop(dir, ['SPRITES.D32'], ['line', ...driver(diagonal, 1), ...driver(erased, 2), 'key +',
                                 ...driver(undone, 1), 'key U', 'key S', 'key Esc', 'key N']);
  const page = await openPage(tablet, '', { inputAlone: true });
  await screen(page, 'start');
  await tapKey(page, 'Start editing');
  await screen(page, 'editing');
  // The stroke shows while the finger is still on the glass, woken by the
  // touch itself.
  const [mx, my] = diagonal[15];
  const before = await colourAt(page, mx, my);
  await fingerDrag(page, diagonal, () => colourChanged(page, mx, my, before));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the tap did not give the picture the keyboard');
  await (await page.$('#erase')).tap();
  await fingerDrag(page, erased);
  await (await page.$('#paint')).tap();
  await tapKey(page, 'Next graph');
  await fingerDrag(page, undone);
  await tapKey(page, 'Undo');
  await tapKey(page, 'Save');
  const saved = await downloaded('SPRITES.D32');
  assert.ok(saved.equals(fs.readFileSync(path.join(dir, 'SPRITES.D32'))), 'the saved file differs from the desktop one');
  await tapKey(page, 'End editing');
  await screen(page, 'question');
  await tapKey(page, 'No, do not save');
  await screen(page, 'ended');
  await page.close();
});

// Each way input comes wakes the sleeping editor itself: with its own look
// around put off, nothing else would.
await check('the editor wakes for each input: a plain click on a key, a mouse drag, a finger after a cancelled touch', async () => {
  const page = await openPage(tablet, '', { inputAlone: true });
  await tapKey(page, 'Start editing');
  await screen(page, 'editing');
  // A click with no pointer or key event before it, as assistive tools
  // send; the picture has the keyboard already, so no focus event comes.
  await page.focus('#canvas');
  await settled(page);
  await page.$eval('#keybar button[aria-label="Set cell"]', (b) => b.click());
  await page.waitForFunction(() => / - modified/.test(document.title));
  // A mouse drag paints on the way, before the button is released.
  const from = await at(page, 22, 82), to = await at(page, 62, 82);
  const before = await colourAt(page, 62, 82);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 5 });
  await colourChanged(page, 62, 82, before);
  await page.mouse.up();
  await settled(page);
  // A touch the browser cancels (a gesture of its own took it): the next
  // finger still paints.
  const touch = await page.target().createCDPSession();
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [await at(page, 22, 102)] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  await touch.detach();
  await settled(page);
  const untouched = await colourAt(page, 62, 110);
  await fingerDrag(page, line(22, 110, 4, 0, 10));
  await colourChanged(page, 62, 110, untouched);
  // Saved, so that no later page lists this work.
  await page.click('#save');
  await downloaded('SPRITES.D32');
  await page.waitForFunction(() => new Promise((resolve) => {
    const open = indexedDB.open('ostrovan-sprite-works');
    open.onsuccess = () => {
      const count = open.result.transaction('works').objectStore('works').count();
      count.onsuccess = () => { open.result.close(); resolve(count.result === 0); };
    };
  }));
  await page.close();
});

await check('every key of the bar gives the editor the key the keyboard gives', async () => {
  // Each button, and the desktop's key for it, in an order where each one
  // changes what the next works on.
  const keys = [['Set cell', 'Space'], ['Cursor right', 'Right'], ['Set cell', 'Space'], ['Cursor down', 'Down'],
                ['Set cell', 'Space'], ['Rotate', 'R'], ['Mirror left to right', 'M'], ['Mirror top to bottom', 'L'],
                ['Xor row', 'H'], ['Xor column', 'V'], ['Shift up', '8'], ['Shift left', '4'], ['Shift down', '2'],
                ['Shift down', '2'], ['Shift right', '6'], ['Copy graph', 'C'], ['Next graph', '+'],
                ['Paste graph', 'P'], ['Next graph', '+'], ['Insert graph', 'I'], ['Previous graph', '-'],
                ['Delete graph', 'D'], ['First graph', '0'], ['Undo', 'U'], ['Undo', 'U'], ['Redo', 'code 25'],
                ['Cursor up', 'Up'], ['Cursor left', 'Left'], ['Clear cell', 'W']];
  const page = await openPage(laptop);
  await (await page.$('#open-file')).uploadFile(fixture);
  await page.waitForFunction(() => window.spritePage.editor.name === 'EDIT.D32' && window.spritePage.editor.status !== null);
  await tapKey(page, 'Start editing');
  await screen(page, 'editing');
  for (const [name] of keys) {
    await tapKey(page, name);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', name + ' kept the keyboard');
  }
  await tapKey(page, 'Help');
  await screen(page, 'help');
  await tapKey(page, 'Continue');
  await screen(page, 'editing');
  await tapKey(page, 'All graphs');
  await screen(page, 'all-graphs');
  let pages = 0;
  while (await page.$eval('#keybar', (b) => b.dataset.screen) === 'all-graphs') {
    await tapKey(page, 'Continue');
    ++pages;
  }
  await screen(page, 'editing');
  await tapKey(page, 'Save');
  const saved = await downloaded('EDIT.D32');
  const dir = path.join(work, 'every-key');
  fs.mkdirSync(dir, { recursive: true });
  fs.copyFileSync(fixture, path.join(dir, 'EDIT.D32'));
  desktop(dir, ['EDIT.D32'], ['line', ...keys.map(([, k]) => 'key ' + k), 'key F1', 'line', 'key F2',
                              ...Array(pages).fill('key Enter'), 'key S', 'key Esc', 'key N']);
  assert.ok(saved.equals(fs.readFileSync(path.join(dir, 'EDIT.D32'))), 'the saved file differs from the desktop one');
  assert.ok(pages > 1, 'the pages of all graphs were not turned');
  await page.close();
});

await check('a second finger never paints', async () => {
  const page = await openPage(tablet);
  await tapKey(page, 'Start editing');
  await screen(page, 'editing');
  // One finger's tap paints; the first of two fingers paints nothing.
  await fingerDrag(page, [[10, 10]]);
  await settled(page);
  const touch = await page.target().createCDPSession();
  const one = await at(page, 30, 40), two = await at(page, 60, 60);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...one, id: 1 }] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...one, id: 1 }, { ...two, id: 2 }] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...one, id: 1 }, { x: two.x + 20, y: two.y, id: 2 }] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  // The stroke is taken before the key comes: a key ends the editor's look
  // at the pointer, as it did on DOS.
  await settled(page);
  await tapKey(page, 'Save');
  const saved = await downloaded('SPRITES.D32');
  const dir = path.join(work, 'one-finger');
  desktop(dir, ['SPRITES.D32'], ['line', ...driver([[10, 10]], 1), 'key S', 'key Esc', 'key N']);
  assert.ok(saved.equals(fs.readFileSync(path.join(dir, 'SPRITES.D32'))), 'the second finger changed the pictures');
  await page.close();
});

// The five windows the page is laid out for: phones and tablets held both
// ways (touch screens), and a laptop (a mouse).
const sizes = [
  ['390x844', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
  ['844x390', { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true }],
  ['820x1180', { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
  ['1180x820', { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true }],
  ['1366x768', { width: 1366, height: 768, deviceScaleFactor: 1, isMobile: false, hasTouch: false }],
];
// A page of a browser context of its own: no kept work of another check is
// offered on it.
async function freshPage(viewport, query = '') {
  const context = await browser.createBrowserContext();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
  const page = await context.newPage();
  page.setDefaultTimeout(20000);
  await page.setViewport(viewport);
  await page.goto(url + 'index.html' + query);
  await ready(page);
  page.closeAll = () => context.close();
  return page;
}
// What the page shows of the picture, the status line, the keys and every
// control, in CSS pixels: the canvas's scale, the grid's and the text's
// size on screen, what lies outside the window, and controls under 44x44.
function measure(page) {
  return page.evaluate(() => {
    const p = window.spritePage;
    const { facts } = p.editor;
    const c = document.getElementById('canvas');
    const canvas = c.getBoundingClientRect();
    // CSS pixels to the screen's pixel, and the grid in the screen's pixels.
    const scale = canvas.width / facts.screen.width;
    const g = facts.grid;
    const grid = [g.left, g.top, g.width, g.height, (g.width - 1) / facts.size];
    const view = document.getElementById('view').getBoundingClientRect();
    const inside = (r) => r.left >= -0.5 && r.top >= -0.5 && r.right <= window.innerWidth + 0.5 &&
                          r.bottom <= window.innerHeight + 0.5;
    const visible = (e) => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; };
    const named = (e) => e.getAttribute('aria-label') || e.textContent.trim() || e.id;
    const keys = [...document.querySelectorAll('#keybar button')];
    const controls = [...document.querySelectorAll('#app button, #app select, #tool label, #restore button')].filter(visible);
    const status = document.getElementById('status').getBoundingClientRect();
    return {
      scale,
      cell: grid[4] * scale,
      gridShown: [grid[0] * scale + canvas.left, grid[1] * scale + canvas.top, grid[2] * scale, grid[3] * scale],
      view: [view.left, view.top, view.width, view.height],
      // A text line is 16 of the canvas's pixels.
      glyph: 16 * canvas.width / c.width,
      zoomed: p.view().grid,
      keys: keys.length,
      keysOut: keys.filter((k) => !inside(k.getBoundingClientRect())).map(named),
      // Keys that do not stand beside the picture (to its right).
      keysUnder: keys.filter((k) => k.getBoundingClientRect().left < view.right).map(named),
      statusText: document.getElementById('status').textContent,
      statusOut: !inside(status) || status.height === 0,
      viewOut: !inside(view),
      small: controls.filter((e) => { const r = e.getBoundingClientRect(); return r.width < 44 || r.height < 44; })
        .map((e) => named(e) + ' ' + Math.round(e.getBoundingClientRect().width) + 'x' + Math.round(e.getBoundingClientRect().height)),
      scrolled: window.scrollY || document.scrollingElement.scrollTop,
      wide: document.documentElement.scrollWidth > window.innerWidth,
    };
  });
}
// Waits until the page shows what the editor's screen asks for: the grid
// on the editing screen, the whole screen or the text elsewhere.
async function shows(page, grid) {
  await page.waitForFunction((g) => window.spritePage.view().grid === g, {}, grid);
}
const figures = [];

await check('at each size the picture, the status line and every key of the screen are in view, controls fit a finger', async () => {
  for (const [name, viewport] of sizes) {
    for (const graphSize of [32, 16]) {
      const page = await freshPage(viewport, graphSize === 16 ? '?size=16' : '');
      const where = `${name} sprite${graphSize}`;
      const inView = async (screenName) => {
        const shape = await measure(page);
        assert.deepEqual(shape.keysOut, [], `${where} ${screenName}: keys out of view`);
        assert.ok(shape.keys > 0, `${where} ${screenName}: no keys`);
        if (viewport.width > viewport.height)
          assert.deepEqual(shape.keysUnder, [], `${where} ${screenName}: keys not beside the picture`);
        assert.ok(!shape.statusOut, `${where} ${screenName}: the status line is out of view`);
        assert.ok(!shape.viewOut, `${where} ${screenName}: the picture is out of view`);
        assert.deepEqual(shape.small, [], `${where} ${screenName}: controls under 44x44`);
        assert.equal(shape.scrolled, 0, `${where} ${screenName}: the page scrolled`);
        assert.ok(!shape.wide, `${where} ${screenName}: the page is wider than the window`);
        return shape;
      };
      const start = await inView('start');
      assert.match(start.statusText, new RegExp(`SPRITES\\.D${graphSize} \\(${graphSize}x${graphSize}\\), graph 0 of 256, saved`));
      if (graphSize === 32) await page.screenshot({ path: path.join(shots, `start-${name}.png`) });
      await tapKey(page, 'Start editing');
      await screen(page, 'editing');
      if (!viewport.hasTouch) {
        // With a mouse the whole screen shows; the grid on request.
        await shows(page, false);
        await page.click('#zoom');
      }
      await shows(page, true);
      const editing = await inView('editing');
      // The whole grid is in the picture's window.
      const [gx, gy, gw, gh] = editing.gridShown, [vx, vy, vw, vh] = editing.view;
      assert.ok(gx >= vx - 0.5 && gy >= vy - 0.5 && gx + gw <= vx + vw + 0.5 && gy + gh <= vy + vh + 0.5,
                `${where}: the grid ${editing.gridShown} is not all in the window ${editing.view}`);
      figures.push(`${where}: a cell is ${editing.cell.toFixed(1)} CSS px`);
      if (name === '390x844') assert.ok(editing.cell >= (graphSize === 32 ? 11 : 22), `${where}: cells of ${editing.cell}`);
      if (graphSize === 32) await page.screenshot({ path: path.join(shots, `editing-${name}.png`) });
      await tapKey(page, 'Help');
      await screen(page, 'help');
      await shows(page, false);
      const help = await inView('help');
      figures.push(`${where}: help text ${help.glyph.toFixed(1)} CSS px high`);
      if (name === '390x844') assert.ok(help.glyph >= 12, `${where}: help text ${help.glyph} px high`);
      if (graphSize === 32) await page.screenshot({ path: path.join(shots, `help-${name}.png`) });
      await tapKey(page, 'Continue');
      await screen(page, 'editing');
      await shows(page, true);
      // All graphs: the whole screen, by itself, and the grid again after.
      await tapKey(page, 'All graphs');
      await screen(page, 'all-graphs');
      await shows(page, false);
      await inView('all graphs');
      while ((await page.evaluate(() => window.spritePage.editor.status.screen)) === 'all-graphs')
        await tapKey(page, 'Continue');
      await screen(page, 'editing');
      await shows(page, true);
      await tapKey(page, 'End editing');
      await screen(page, 'question');
      await shows(page, false);
      const question = await inView('question');
      if (name === '390x844') assert.ok(question.glyph >= 12, `${where}: the question ${question.glyph} px high`);
      await page.closeAll();
    }
  }
  console.log(figures.join('\n'));
});

// The desktop's mouse for a tap on cell (x, y): pressed and let go at the
// middle of its 4x4 pixels.
const cellTap = (x, y) => [`mouse ${(x * 4 + 2) * 2} ${y * 4 + 2} 1`, `mouse ${(x * 4 + 2) * 2} ${y * 4 + 2} 0`];

await check('on a 390x844 phone a finger paints the cell it taps; two fingers zoom, move and paint nothing', async () => {
  for (const graphSize of [32, 16]) {
    const last = graphSize - 1;
    const cells = [[0, 0], [last, 0], [0, last], [last, last], [5, 7], [6, 7], [graphSize / 2, graphSize / 2 - 1]];
    const page = await freshPage(sizes[0][1], graphSize === 16 ? '?size=16' : '');
    await tapKey(page, 'Start editing');
    await screen(page, 'editing');
    await shows(page, true);
    const touch = await page.target().createCDPSession();
    const send = (type, points) => touch.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    // The middle of cell (x, y) on the screen, from the editor's grid.
    const middleOf = (x, y) => page.evaluate((cx, cy) => {
      const { grid, screen, size } = window.spritePage.editor.facts;
      const box = document.getElementById('canvas').getBoundingClientRect();
      const s = box.width / screen.width;
      const cell = (grid.width - 1) / size;
      return { x: box.left + (grid.left + (cx + 0.5) * cell) * s, y: box.top + (grid.top + (cy + 0.5) * cell) * s };
    }, x, y);
    for (const [x, y] of cells) {
      const p = await middleOf(x, y);
      await send('touchStart', [p]);
      await send('touchEnd', []);
      await settled(page);
    }
    const before = await page.evaluate(() => window.spritePage.view());
    // Two fingers spread apart: the picture grows, nothing is painted.
    const a = await middleOf(2, 10), b = await middleOf(9, 12);
    await send('touchStart', [{ ...a, id: 1 }]);
    await send('touchStart', [{ ...a, id: 1 }, { ...b, id: 2 }]);
    for (let k = 1; k <= 5; ++k)
      await send('touchMove', [{ x: a.x - 8 * k, y: a.y - 4 * k, id: 1 }, { x: b.x + 8 * k, y: b.y + 4 * k, id: 2 }]);
    await send('touchEnd', [{ x: b.x + 40, y: b.y + 20, id: 2 }]);
    await send('touchEnd', []);
    await settled(page);
    const pinched = await page.evaluate(() => window.spritePage.view());
    assert.ok(pinched.scale > before.scale * 1.2, `the pinch did not zoom: ${before.scale} to ${pinched.scale}`);
    // Two fingers moved together: the picture moves with them.
    const c = await middleOf(8, 8), d = await middleOf(12, 8);
    await send('touchStart', [{ ...c, id: 3 }, { ...d, id: 4 }]);
    for (let k = 1; k <= 5; ++k)
      await send('touchMove', [{ x: c.x + 10 * k, y: c.y + 6 * k, id: 3 }, { x: d.x + 10 * k, y: d.y + 6 * k, id: 4 }]);
    await send('touchEnd', []);
    await settled(page);
    const panned = await page.evaluate(() => window.spritePage.view());
    assert.ok(Math.abs(panned.left - pinched.left) > 20 || Math.abs(panned.top - pinched.top) > 20,
              `the drag did not move the picture: ${JSON.stringify([pinched, panned])}`);
    assert.ok(Math.abs(panned.scale - pinched.scale) < 0.01 * pinched.scale, 'the drag zoomed');
    // A tap of two fingers shows the whole screen, another the grid again.
    const box = await (await page.$('#view')).boundingBox();
    const e = { x: box.x + box.width / 2 - 30, y: box.y + box.height / 3 }, f = { x: e.x + 60, y: e.y };
    await send('touchStart', [{ ...e, id: 5 }, { ...f, id: 6 }]);
    await send('touchEnd', []);
    await shows(page, false);
    await send('touchStart', [{ ...e, id: 7 }, { ...f, id: 8 }]);
    await send('touchEnd', []);
    await shows(page, true);
    await touch.detach();
    await tapKey(page, 'Save');
    const saved = await downloaded('SPRITES.D' + graphSize);
    const dir = path.join(work, 'taps' + graphSize);
    desktop(dir, ['SPRITES.D' + graphSize], ['line', ...cells.flatMap(([x, y]) => cellTap(x, y)), 'key S', 'key Esc', 'key N'],
            'sprite' + graphSize);
    assert.ok(saved.equals(fs.readFileSync(path.join(dir, 'SPRITES.D' + graphSize))),
              `sprite${graphSize}: the taps saved other cells than the desktop's clicks`);
    await page.closeAll();
  }
});

await check('the page is installable: a manifest with icons and file handlers, under its own folder', async () => {
  const page = await openPage(laptop);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.name);
  const sizes = manifest.icons.map((i) => i.sizes).sort();
  assert.deepEqual(sizes, ['192x192', '512x512']);
  for (const icon of manifest.icons) {
    const png = fs.readFileSync(path.join(pageDir, icon.src));
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
  const handled = Object.fromEntries(manifest.file_handlers.map((h) => [Object.values(h.accept)[0][0], h.action]));
  assert.deepEqual(handled, { '.d32': './index.html?size=32', '.d16': './index.html?size=16' });
  const page2 = await page.target().createCDPSession();
  const { installabilityErrors } = await page2.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const scope = await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).scope);
  assert.equal(scope, url);
  await page.close();
});

await check('a graph file handed over by the system opens in the editor', async () => {
  const page = await browser.newPage();
  await page.setViewport(laptop);
  // The browser's launch queue, as an installed page's file handler fills it.
  // The browser hands the file over once, to the page it opens for it.
  await page.evaluateOnNewDocument((bytes) => {
    const queue = { setConsumer: (consumer) => {
      if (sessionStorage.getItem('launched')) return;
      sessionStorage.setItem('launched', '1');
      const file = new File([new Uint8Array(bytes)], 'EDIT.D32');
      setTimeout(() => consumer({ files: [{ getFile: async () => file }] }), 0);
    } };
    Object.defineProperty(window, 'launchQueue', { value: queue, configurable: true });
  }, [...fs.readFileSync(fixture)]);
  await page.goto(url + 'index.html?size=32');
  await page.waitForFunction(() => window.spritePage.editor.status !== null && window.spritePage.editor.name === 'EDIT.D32');
  await page.close();
});

await check('after the first visit the page opens and edits with no network, in either size', async () => {
  const page = await openPage(phone);
  // The worker keeps the editor running and, once the page is idle, the other.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null &&
                                   String(window.spritePage.keptOffline) === '32,16');
  await server.stop();
  try {
    await page.setOfflineMode(true);
    await page.reload();
    await ready(page);
    for (const size of ['16', '32']) {
      const runs = await page.evaluate(() => window.spritePage.editor.runs);
      await page.select('#size', size);
      await page.waitForFunction((n) => window.spritePage.editor.runs > n && window.spritePage.editor.status !== null, {}, runs);
      assert.equal(await page.evaluate(() => window.spritePage.editor.size), Number(size));
    }
    await settled(page);
    await tapKey(page, 'Start editing');
    await screen(page, 'editing');
    const before = await colourAt(page, 10, 10);
    await fingerDrag(page, [[10, 10]]);
    await page.waitForFunction(() => window.spritePage.editor.status.modified);
    assert.notEqual(await colourAt(page, 10, 10), before);
  } finally {
    await page.setOfflineMode(false);
    await server.start();
  }
  await page.close();
});

await check('axe finds nothing serious; the picture is named, shows its focus and lets Tab go', async () => {
  for (const viewport of [laptop, phone]) {
    const page = await openPage(viewport);
    await page.click('#view');
    await page.keyboard.press('Enter');
    await screen(page, 'editing');
    await page.addScriptTag({ path: axePath });
    const found = await page.evaluate(async () => (await window.axe.run()).violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', ')));
    assert.deepEqual(found, []);
    // The ring is the picture's window's: the canvas inside it is cut to it.
    await page.focus('#canvas');
    const canvas = await page.$eval('#canvas', (c) => ({ role: c.getAttribute('role'), name: c.getAttribute('aria-label'),
                                                          outline: getComputedStyle(c.parentElement).outlineStyle }));
    assert.ok(canvas.role && canvas.name, JSON.stringify(canvas));
    assert.notEqual(canvas.outline, 'none', 'the focused picture shows no focus ring');
    await page.keyboard.press('Tab');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'canvas', 'Tab stays in the picture');
    await page.focus('#canvas');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'canvas', 'Shift+Tab stays in the picture');
    await page.close();
  }
});

await browser.close();
await server.stop();
finish();
