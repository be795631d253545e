// The sprite editor's page in a real browser (Debian's chromium, headless),
// checked against the desktop build: the same edits must give the same
// saved bytes, picture, title, PNG sheet and converted level.
//   node page_test.mjs PAGE_DIR DESKTOP_BIN WORK_DIR FIXTURE_DIR [SCREENSHOT]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { alive, canvasPicture, desktop as runDesktop, launch, ready as editorReady, restarted as editorRestarted,
         samePicture, settled, starts as editorStarts } from './browser.mjs';
import { check, finish } from './checks.mjs';
import { serve } from './serve.mjs';

const [pageDir, desktopBin, work, fixtures, screenshot] = process.argv.slice(2);
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });

const desktop = (program, dir, args, script) => runDesktop(desktopBin, program, dir, args, script);

// The names of the works kept in the browser's storage, read straight from it.
const keptNamesScript = () => {
  window.keptNamesNow = () => new Promise((resolve, reject) => {
    const open = indexedDB.open('ostrovan-sprite-works');
    // Never made here: the page makes its storage itself, as it first keeps a work.
    let none = false;
    open.onupgradeneeded = () => { none = true; open.transaction.abort(); };
    open.onerror = () => (none ? resolve([]) : reject(open.error));
    open.onsuccess = () => {
      const db = open.result;
      const all = db.transaction('works').objectStore('works').getAll();
      all.onsuccess = () => { db.close(); resolve(all.result.map((w) => w.name)); };
      all.onerror = () => reject(all.error);
    };
  });
};
const server = await serve(pageDir);
const url = server.url + 'index.html';
const { browser, downloaded, downloads } = await launch(work, { viewport: { width: 1400, height: 1300 } });
const page = await browser.newPage();
page.setDefaultTimeout(20000);
await page.evaluateOnNewDocument(keptNamesScript);
// The page must never reach beyond the server it came from.
const origin = new URL(url).origin;
const strangers = [];
const fetched = [];  // the names of the files the page asked its server for
page.on('request', (r) => {
  if (!r.url().startsWith(origin) && !r.url().startsWith('blob:')) strangers.push(r.url());
  else fetched.push(path.basename(new URL(r.url()).pathname));
});

const ready = (on = page) => editorReady(on);
// Runs body(visit), where visit(size) opens a new tab on the page at that
// size and waits for its editor; every tab it opened is closed at the end,
// whatever happened.
async function withTabs(body) {
  const tabs = [];
  const visit = async (size) => {
    const tab = await browser.newPage();
    tabs.push(tab);
    await tab.goto(`${url}?size=${size}`);
    await ready(tab);
    return tab;
  };
  try {
    await body(visit);
  } finally {
    for (const tab of tabs) if (!tab.isClosed()) await tab.close().catch(() => {});
  }
}
const starts = (on = page) => editorStarts(on);
const restarted = (before, on = page) => editorRestarted(on, before);
const unsaved = (on = page) => on.evaluate(() => window.spritePage.editor.unsaved());
async function message(on = page) {
  await on.waitForFunction(() => document.getElementById('message').textContent !== '');
  return on.$eval('#message', (m) => m.className + ': ' + m.textContent);
}
// The kept works a tab offers for the file `name`.
const offers = (on, name) => on.$$eval('#restore-list li', (items, n) =>
  items.map((i) => i.textContent).filter((t) => t.startsWith(n + ' ')), name);
const keptNames = () => page.evaluate(() => window.keptNamesNow());
// The bytes of the file handle the page's window holds as `name`.
const picked = async (name) => Buffer.from(await page.evaluate(async (n) =>
  Array.from(new Uint8Array(await (await window[n].getFile()).arrayBuffer())), name));
const clearMessage = (on = page) => on.$eval('#message', (m) => { m.textContent = ''; });
// A key as puppeteer names it; "Control+y" holds Control down around y.
// `text` is what the key types where puppeteer's own table has none that a
// browser would give (its "+" is the keypad's, typing nothing).
async function key(k, text) {
  const parts = k.length > 1 ? k.split('+') : [k];
  const last = parts.pop();
  for (const held of parts) await page.keyboard.down(held);
  await page.keyboard.press(last, text ? { text } : {});
  for (const held of parts.reverse()) await page.keyboard.up(held);
  await settled(page);
}
// A left click on the picture at screen pixel (x, y) of mode 13h, which the
// desktop shows 4 times as large.
async function click(x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.move(box.x + x * 4 + 2, box.y + y * 4 + 2);
  await settled(page);
  await page.mouse.down();
  await settled(page);
  await page.mouse.up();
  await settled(page);
}
async function upload(selector, file) {
  await (await page.waitForSelector(selector)).uploadFile(file);
}

const fixture = path.join(fixtures, 'EDIT.D32');  // sprite32's 3 graphs
const fixtureBytes = fs.readFileSync(fixture);
// sprite16's 3 graphs, each with pixels of its own.
const fixture16 = path.join(work, 'EDIT.D16');
fs.writeFileSync(fixture16, Buffer.from(Array.from({ length: 3 * 32 }, (_, i) => (i * 37 + 11) & 0xff)));
const fixtureOf = { 32: fixture, 16: fixture16 };

// The edits made in both builds: a click on two cells, then keys.
const clicks = [[60, 40], [72, 48]];
const keysThere = [['Space', 'Space'], ['u', 'key U'], ['Control+y', 'key code 25'], ['Shift+Equal', 'key +', '+'],
                   ['Space', 'Space'], ['ArrowRight', 'key Right'], ['Space', 'Space']];
// The desktop editor of `size` on its fixture with those edits: its picture,
// title and saved file, in a folder of its own.
function desktopEdits(size) {
  const dir = path.join(work, 'desktop' + size);
  const name = 'EDIT.D' + size;
  fs.mkdirSync(dir, { recursive: true });
  fs.copyFileSync(fixtureOf[size], path.join(dir, name));
  desktop('sprite' + size, dir, [name], [
    'line', ...clicks.flatMap(([x, y]) => [`mouse ${x * 2} ${y} 1`, `mouse ${x * 2} ${y} 0`]),
    ...keysThere.map(([, d]) => (d === 'Space' ? 'key Space' : d)), 'shot picture.pgm', 'title title.txt', 'key S',
    'key Esc', 'key N']);
  return { dir, name, saved: fs.readFileSync(path.join(dir, name)),
           picture: fs.readFileSync(path.join(dir, 'picture.pgm')),
           title: fs.readFileSync(path.join(dir, 'title.txt'), 'latin1').trimEnd() };
}
const desktopRun = { 32: desktopEdits(32), 16: desktopEdits(16) };
const desktopSaved = desktopRun[32].saved;
// What the desktop's sprite32 saves after `keys` on EDIT.D32 in the folder
// `name` of its own: a copy of the fixture, or with `from` null the file the
// last call there saved.
function desktopSave(name, keys, from = fixture) {
  const dir = path.join(work, name);
  if (from) {
    fs.mkdirSync(dir, { recursive: true });
    fs.copyFileSync(from, path.join(dir, 'EDIT.D32'));
  }
  desktop('sprite32', dir, ['EDIT.D32'], ['line', ...keys, 'key S', 'key Esc', 'key N']);
  return fs.readFileSync(path.join(dir, 'EDIT.D32'));
}
// Opens a file through the page's file input and waits for the editor on it.
async function openByUpload(file, on = page) {
  const before = await starts(on);
  await (await on.waitForSelector('#open-file')).uploadFile(file);
  await restarted(before, on);
}
// The editor past its start screen.
async function enter() {
  await page.click('#canvas');
  await key('Enter');
  await page.waitForFunction(() => window.spritePage.editor.status.screen === 'editing');
}
// A change to graph 0 (a row turned round), and the title saying so.
async function change() {
  await key('h');
  await page.waitForFunction(() => window.spritePage.editor.unsaved());
}
// The dialogs the page opens, answered by `answer` (true accepts; a
// question for a name takes `name`, or else what it offers).
function dialogs(on = page) {
  const asked = { messages: [], types: [], answer: false, name: null, offered: [] };
  // asked.beyond(n): until more than n dialogs have been asked and answered.
  let waits = [];
  const wake = () => { waits = waits.filter((w) => (asked.messages.length > w.n ? (w.resolve(), false) : true)); };
  asked.beyond = (n) => new Promise((resolve) => { waits.push({ n, resolve }); wake(); });
  on.on('dialog', async (d) => {
    asked.messages.push(d.message());
    asked.types.push(d.type());
    if (d.type() === 'prompt') asked.offered.push(d.defaultValue());
    try {
      if (!asked.answer) await d.dismiss();
      else if (d.type() === 'prompt') await d.accept(asked.name === null ? d.defaultValue() : asked.name);
      else await d.accept();
    } finally {
      wake();
    }
  });
  return asked;
}

await check('the page loads with the editor waiting, titled as the window', async () => {
  fetched.length = 0;
  await page.goto(url + '?size=32');
  await ready();
  // The editor it opens is fetched once, begun by the page's head; the
  // other size's only when it is chosen.
  const editors = fetched.filter((n) => /^sprite\d+\./.test(n));
  assert.equal(editors.length, 2, editors.join(', '));
  assert.ok(editors.some((n) => /^sprite32\.[0-9a-f]{12}\.js$/.test(n)), editors.join(', '));
  assert.ok(editors.some((n) => /^sprite32\.[0-9a-f]{12}\.wasm$/.test(n)), editors.join(', '));
  assert.equal(await page.title(), 'sprite32');
  const size = await page.$eval('#canvas', (c) => [c.width, c.height]);
  // The text picture's own pixels; the page scales the canvas, not the
  // editor its picture.
  assert.deepEqual(size, [640, 400]);
});

for (const size of [32, 16]) {
  await check('sprite' + size + ': a graph file opened by upload, edited by clicks and keys, saves what the desktop saves', async () => {
    const there = desktopRun[size];
    await openByUpload(fixtureOf[size]);
    assert.equal(await page.$eval('#size', (e) => e.value), String(size), 'the file\'s name chooses the editor');
    await page.click('#canvas');
    await key('Enter');
    for (const [x, y] of clicks) await click(x, y);
    for (const [k, , text] of keysThere) await key(k, text);
    await page.mouse.move(5, 5);
    await settled(page);
    if (!samePicture(there.picture, await canvasPicture(page))) {
      await page.screenshot({ path: path.join(work, 'canvas' + size + '.png') });
      assert.fail('the canvas shows another picture than the desktop (see canvas' + size + '.png and ' +
                  'desktop' + size + '/picture.pgm); title ' + await page.title() + ', the desktop\'s ' + there.title);
    }
    assert.equal(await page.title(), there.title);
    await key('s');
    assert.ok((await downloaded(there.name)).equals(there.saved), 'the saved file differs from the desktop one');
    await page.click('#save');
    assert.ok((await downloaded(there.name)).equals(there.saved), 'Save gives other bytes than S');
    if (screenshot && size === 32) {
      fs.mkdirSync(path.dirname(screenshot), { recursive: true });
      await page.screenshot({ path: screenshot });
    }
  });
}

await check('Export PNG gives graphsheet\'s sheet, and the sheet opens back to the same file', async () => {
  await openByUpload(path.join(desktopRun[32].dir, 'EDIT.D32'));
  await page.click('#export');
  const sheet = await downloaded('EDIT.png');
  const dir = desktopRun[32].dir;
  execFileSync(path.join(desktopBin, 'graphsheet'), ['export', 'EDIT.D32', 'EDIT.png', '--size', '32'], { cwd: dir });
  assert.ok(sheet.equals(fs.readFileSync(path.join(dir, 'EDIT.png'))), 'the sheet differs from graphsheet\'s');
  fs.writeFileSync(path.join(work, 'EDIT.png'), sheet);
  await openByUpload(path.join(work, 'EDIT.png'));
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(desktopSaved), 'the sheet did not open to the same pictures');
});

await check('the file decides the editor: a graph file of the other size is refused and the work kept', async () => {
  const chosen = await starts();
  await page.select('#size', '16');
  await restarted(chosen);
  // sprite32's file, chosen while sprite16 edits: sprite32 opens it.
  await openByUpload(fixture);
  assert.equal(await page.$eval('#size', (e) => e.value), '32');
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(fixtureBytes), 'EDIT.D32 did not open as sprite32\'s');
  await enter();
  await change();
  const before = await starts();
  const cases = [
    ['WRONG.D16', fixtureBytes, 'error: WRONG.D16 is a graph file for sprite32, not for sprite16. Your work is as it was.'],
    ['WRONG.D32', fs.readFileSync(fixture16), 'error: WRONG.D32 is a graph file for sprite16, not for sprite32. Your work is as it was.'],
  ];
  for (const [name, bytes, words] of cases) {
    fs.writeFileSync(path.join(work, name), bytes);
    await clearMessage();
    await upload('#open-file', path.join(work, name));
    assert.equal(await message(), words);
  }
  // A sheet that is no PNG: named as the user named it, never by a path of the page's own.
  fs.writeFileSync(path.join(work, 'BAD.png'), Buffer.from('\x89PNG\r\n\x1a\nnothing more', 'latin1'));
  await clearMessage();
  await upload('#open-file', path.join(work, 'BAD.png'));
  const bad = await message();
  assert.ok(bad.startsWith('error: ') && bad.includes('BAD.png') && !/\/(tmp|work|open)\b/.test(bad), bad);
  assert.equal(await starts(), before, 'the editor was started again');
  assert.ok(await unsaved(), 'the work was lost');
  // A file cut inside a record opens as the desktop reads it.
  const cut = Buffer.concat([fixtureBytes, Buffer.from([0xff, 0x01])]);
  fs.writeFileSync(path.join(work, 'CUT.D32'), cut);
  const asked = dialogs();
  asked.answer = true;
  await openByUpload(path.join(work, 'CUT.D32'));
  assert.equal(asked.messages.length, 1, 'the unsaved work went without a question');
  page.removeAllListeners('dialog');
  const dir = path.join(work, 'cut');
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'CUT.D32'), cut);
  desktop('sprite32', dir, ['CUT.D32'], ['line', 'key S', 'key Esc', 'key N']);
  await page.click('#save');
  assert.ok((await downloaded('CUT.D32')).equals(fs.readFileSync(path.join(dir, 'CUT.D32'))));
  // A sheet whose name says its size is read at that size, whatever is chosen.
  fs.copyFileSync(fixture16, path.join(dir, 'SHEET.D16'));
  execFileSync(path.join(desktopBin, 'graphsheet'), ['export', 'SHEET.D16', 'SHEET.D16.png', '--size', '16'], { cwd: dir });
  await openByUpload(path.join(dir, 'SHEET.D16.png'));
  assert.equal(await page.$eval('#size', (e) => e.value), '16');
  await page.click('#save');
  assert.ok((await downloaded('SHEET.D16')).equals(fs.readFileSync(fixture16)), 'the sheet was not read as 16x16 graphs');
});

// An empty graph put in before the file's three: a save stops at it.
await check('a save cut short by an empty graph warns, keeps the whole work, and New still asks', async () => {
  await openByUpload(fixture);
  await enter();
  await key('i');
  await page.waitForFunction(() => window.spritePage.editor.unsaved());
  await clearMessage();
  const keptBefore = await page.evaluate(() => window.spritePage.autosaves);
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(fixtureBytes.subarray(0, 128)));
  assert.equal(await message(), 'warning: Saved EDIT.D32 (a download), but not all of it: graphs 1-3 not saved: graph 0 is empty.');
  assert.match(await page.title(), /graphs 1-3 not saved: graph 0 is empty/);
  const asked = dialogs();
  const before = await starts();
  await page.click('#new');
  await asked.beyond(0);  // New asks after a save that left graphs out
  assert.equal(asked.messages.length, 1);
  assert.equal(await starts(), before);
  page.removeAllListeners('dialog');
  // The kept copy is the whole work: after a reload, the three graphs are back.
  await page.waitForFunction((n) => window.spritePage.autosaves > n, {}, keptBefore);
  const leaving = dialogs();
  leaving.answer = true;
  await page.reload();
  page.removeAllListeners('dialog');
  await ready();
  await page.waitForSelector('#restore:not([hidden])');
  const offered = await page.$$eval('#restore-list li', (items) => items.map((i) => i.textContent));
  assert.equal(offered.length, 1, offered.join('; '));
  assert.match(offered[0], /EDIT\.D32 \(sprite32\)/);
  const restoring = await starts();
  await page.click('#restore-list li .restore-yes');
  await restarted(restoring);
  assert.match(await page.title(), /^sprite32 - EDIT\.D32 - graph 0 - modified/);
  await page.click('#canvas');
  await key('d');  // the empty graph goes again
  await page.waitForFunction(() => !document.title.includes('not saved'));
  await clearMessage();
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(fixtureBytes), 'the restored work lost graphs');
  assert.equal(await message(), ': Saved EDIT.D32 (a download).');
  // Saved in full: New asks only for the new file's name.
  const none = dialogs();
  none.answer = true;
  const fresh = await starts();
  await page.click('#new');
  await restarted(fresh);
  assert.deepEqual(none.types, ['prompt']);
  assert.deepEqual(none.offered, ['SPRITES.D32']);
  page.removeAllListeners('dialog');
});

await check('the work is kept when the editor\'s work changes, not when the pointer only moves', async () => {
  await openByUpload(fixture);
  await enter();
  const kept = () => page.evaluate(() => window.spritePage.autosaves);
  const before = await kept();
  await change();
  await page.waitForFunction((n) => window.spritePage.autosaves > n, {}, before);
  const once = await kept();
  const box = await (await page.$('#canvas')).boundingBox();
  for (let i = 0; i < 10; ++i) {
    await page.mouse.move(box.x + box.width * 0.8 + i, box.y + box.height * 0.8);
    await settled(page);
  }
  assert.equal(await kept(), once, 'pointer moves kept the work again');
  await key('Space');
  await page.waitForFunction((n) => window.spritePage.autosaves > n, {}, once);
  const asked = dialogs();
  asked.answer = true;
  const fresh = await starts();
  await page.click('#new');
  await restarted(fresh);
  page.removeAllListeners('dialog');
});

// Yes at the save question writes the file as far as the first empty graph;
// with pictures behind it, the editor says which and goes on editing.
await check('End, Yes with an empty graph before pictures: the editor goes on, the work stays kept', async () => {
  await openByUpload(fixture);
  await enter();
  const kept = await page.evaluate(() => window.spritePage.autosaves);
  await key('i');
  await page.waitForFunction((n) => window.spritePage.autosaves > n, {}, kept);
  await clearMessage();
  await key('Escape');
  await key('y');
  assert.ok((await downloaded('EDIT.D32')).equals(fixtureBytes.subarray(0, 128)));
  assert.equal(await message(), 'warning: Saved EDIT.D32 (a download), but not all of it: graphs 1-3 not saved: graph 0 is empty.');
  assert.ok(await page.evaluate(() => window.spritePage.editor.running), 'the editor ended');
  assert.equal(await page.$eval('#keybar', (b) => b.dataset.screen), 'message', 'no Continue after the message');
  await key('Enter');
  assert.equal(await page.title(), 'sprite32 - EDIT.D32 - graph 0 - modified - saved 0 graphs - graphs 1-3 not saved: graph 0 is empty');
  assert.ok(await unsaved());
  assert.ok((await keptNames()).includes('EDIT.D32'), 'the kept copy went');
  // New asks: the pictures are not in any file.
  const asked = dialogs();
  const before = await starts();
  await page.click('#new');
  await asked.beyond(0);  // New asks
  assert.equal(await starts(), before);
  page.removeAllListeners('dialog');
  // The empty graph taken away, Yes keeps every picture and ends; the kept
  // copy goes with it.
  await page.focus('#canvas');
  await key('d');
  await key('Escape');
  await key('y');
  assert.ok((await downloaded('EDIT.D32')).equals(fixtureBytes));
  await page.waitForFunction(() => window.spritePage.editor.status.screen === 'ended');
  await page.waitForFunction(async () => !(await window.keptNamesNow()).includes('EDIT.D32'));
});

await check('a work thrown away at New is not offered on the next visit', async () => {
  const file = path.join(work, 'GIVEUP.D32');
  fs.copyFileSync(fixture, file);
  await openByUpload(file);
  await enter();
  await change();
  await page.waitForFunction(async () => (await window.keptNamesNow()).includes('GIVEUP.D32'));
  const asked = dialogs();
  asked.answer = true;
  const before = await starts();
  await page.click('#new');
  await restarted(before);
  page.removeAllListeners('dialog');
  await page.waitForFunction(async () => !(await window.keptNamesNow()).includes('GIVEUP.D32'));
  await page.reload();
  await ready();
  await page.waitForFunction(() => window.spritePage.listed);
  assert.deepEqual(await offers(page, 'GIVEUP.D32'), []);
});

await check('a lower-case .d16 opens in sprite16', async () => {
  const chosen = await starts();
  await page.select('#size', '32');
  await page.waitForFunction((n) => window.spritePage.starts >= n && window.spritePage.editor.status !== null, {}, chosen);
  const file = path.join(work, 'lower.d16');
  fs.copyFileSync(fixture16, file);
  await openByUpload(file);
  assert.equal(await page.$eval('#size', (e) => e.value), '16');
  assert.equal(await page.evaluate(() => window.spritePage.editor.name), 'lower.d16');
  await page.click('#save');
  assert.ok((await downloaded('lower.d16')).equals(fs.readFileSync(fixture16)));
});

// The keypad's + and -, whether or not the browser types them too.
await check('the keypad\'s + and - change the graph as on the desktop', async () => {
  await openByUpload(fixture);
  await enter();
  for (const [k, text, graph] of [['NumpadAdd', undefined, 1], ['NumpadAdd', '+', 2], ['NumpadAdd', undefined, 3],
                                  ['NumpadSubtract', '-', 2], ['NumpadSubtract', undefined, 1]]) {
    await key(k, text);
    assert.equal(await page.title(), 'sprite32 - EDIT.D32 - graph ' + graph, k + (text ? ' typing ' + text : ''));
  }
  // Nothing changed: New starts afresh asking only for the new file's name.
  const asked = dialogs();
  asked.answer = true;
  const fresh = await starts();
  await page.click('#new');
  await restarted(fresh);
  page.removeAllListeners('dialog');
  assert.deepEqual(asked.types, ['prompt']);
});

await check('New asks before it throws away work that was never saved, and keeps it when told no', async () => {
  const asked = dialogs();
  await enter();
  await key('Space');
  await page.waitForFunction(() => window.spritePage.editor.unsaved());
  assert.match(await page.title(), / - modified/);
  const before = await starts();
  await page.click('#new');
  await asked.beyond(0);  // New asks
  assert.equal(asked.messages.length, 1);
  assert.match(asked.messages[0], /never saved/);
  assert.equal(await starts(), before, 'the work went though the answer was no');
  asked.answer = true;
  await page.click('#new');
  await restarted(before);
  assert.deepEqual(asked.types, ['confirm', 'confirm', 'prompt']);
  page.removeAllListeners('dialog');
});

await check('New asks for the name, Save as… asks where no picker does, and the new name is used from then on', async () => {
  const tab = await browser.newPage();
  try {
    // A browser without a save picker of its own (Firefox, Safari).
    await tab.evaluateOnNewDocument(() => {
      delete Window.prototype.showOpenFilePicker;
      delete Window.prototype.showSaveFilePicker;
      delete window.showOpenFilePicker;
      delete window.showSaveFilePicker;
    });
    await tab.goto(url + '?size=32');
    await ready(tab);
    const status = () => tab.$eval('#status', (e) => e.textContent);
    const asked = dialogs(tab);
    asked.answer = true;
    // A name without an extension gets the editor's.
    asked.name = 'hero';
    let before = await starts(tab);
    await tab.click('#new');
    await restarted(before, tab);
    assert.deepEqual(asked.offered, ['SPRITES.D32']);
    assert.equal(await tab.evaluate(() => window.spritePage.editor.name), 'hero.D32');
    assert.equal(await status(), 'hero.D32 (32x32), graph 0 of 256, saved');
    // A .D16 name starts sprite16.
    asked.name = 'TINY.D16';
    before = await starts(tab);
    await tab.click('#new');
    await restarted(before, tab);
    assert.equal(await tab.$eval('#size', (e) => e.value), '16');
    assert.equal(await status(), 'TINY.D16 (16x16), graph 0 of 256, saved');
    await tab.click('#view');
    await tab.keyboard.press('Enter');
    await tab.waitForFunction(() => / - graph /.test(document.title));
    await tab.keyboard.press('Space');
    await tab.waitForFunction(() => / - modified$/.test(document.title));
    await tab.waitForFunction(() => document.getElementById('status').textContent === 'TINY.D16 (16x16), graph 0 of 256, modified');
    await tab.keyboard.press('Equal', { text: '+' });
    await tab.waitForFunction(() => / graph 1 of 256, /.test(document.getElementById('status').textContent));
    // Save as… under another name: the download, the title, the status and
    // the message name it, and so does the editor's own S afterwards.
    asked.name = 'OTHER.D16';
    await clearMessage(tab);
    await tab.click('#save-as');
    const saved = await downloaded('OTHER.D16');
    assert.equal(await message(tab), ': Saved OTHER.D16 (a download).');
    assert.equal(asked.offered.at(-1), 'TINY.D16');
    assert.match(await tab.title(), /^sprite16 - OTHER\.D16 - graph 1 - saved 1 graph$/);
    assert.equal(await status(), 'OTHER.D16 (16x16), graph 1 of 256, saved');
    await tab.click('#view');
    await tab.keyboard.press('w');
    await tab.keyboard.press('Minus', { text: '-' });
    await tab.keyboard.press('s');
    const again = await downloaded('OTHER.D16');
    assert.equal(again.length, saved.length);
    assert.ok(!fs.existsSync(path.join(downloads, 'TINY.D16')), 'the old name was saved to');
    // A name of the other size's files is refused, and nothing is saved.
    asked.name = 'WRONG.D32';
    await clearMessage(tab);
    await tab.click('#save-as');
    assert.match(await message(tab), /^error: WRONG\.D32 would be a name for sprite32's files/);
    assert.equal(await tab.evaluate(() => window.spritePage.editor.name), 'OTHER.D16');
    // Cancelled, Save as… does nothing.
    asked.answer = false;
    await clearMessage(tab);
    const questions = asked.messages.length;
    await tab.click('#save-as');
    await asked.beyond(questions);  // Save as… asks
    assert.equal(await tab.$eval('#message', (m) => m.textContent), '');
  } finally {
    await tab.close();
  }
});

await check('a save cut short shows what it left out in the status line', async () => {
  await openByUpload(fixture);
  await enter();
  await key('i');
  await page.click('#save');
  await downloaded('EDIT.D32');
  assert.equal(await page.$eval('#status-warning', (e) => e.textContent), 'graphs 1-3 not saved: graph 0 is empty');
  assert.equal(await page.$eval('#status', (e) => e.textContent), 'EDIT.D32 (32x32), graph 0 of 256, modified');
  assert.ok(await page.$eval('#status-warning', (e) => e.getBoundingClientRect().height > 0), 'the warning is not shown');
  // Put right, the warning goes with the next change.
  await page.click('#canvas');
  await key('d');
  await page.waitForFunction(() => document.getElementById('status-warning').textContent === '');
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(fixtureBytes));
  assert.equal(await page.$eval('#status', (e) => e.textContent), 'EDIT.D32 (32x32), graph 0 of 256, saved');
});

await check('leaving with unsaved pictures asks; with everything saved, nothing does', async () => {
  const tab = await browser.newPage();
  try {
    await tab.goto(url + '?size=16');
    await ready(tab);
    const asked = dialogs(tab);
    await tab.click('#canvas');
    await tab.keyboard.press('Enter');
    await tab.waitForFunction(() => window.spritePage.editor.status.screen === 'editing');
    await tab.keyboard.press('Space');
    await tab.waitForFunction(() => window.spritePage.editor.unsaved());
    await tab.close({ runBeforeUnload: true });
    await asked.beyond(0);  // closing asks
    assert.deepEqual(asked.types, ['beforeunload']);
    assert.ok(!tab.isClosed(), 'the tab closed though the answer was to stay');
    await tab.click('#save');
    await downloaded('SPRITES.D16');
    await tab.waitForFunction(() => !window.spritePage.editor.unsaved());
    const closed = new Promise((resolve) => tab.once('close', resolve));
    await tab.close({ runBeforeUnload: true });
    await closed;
    assert.deepEqual(asked.types, ['beforeunload'], 'closing asked with everything saved');
  } finally {
    if (!tab.isClosed()) await tab.close().catch(() => {});
  }
});

await check('each tab keeps its own work: a live tab\'s is never offered, a closed tab\'s is', async () => withTabs(async (visit) => {
  const a = await visit(32);
  // A name of its own, so that no other case's kept work is taken for A's.
  const tabsFile = path.join(work, 'TABS.D32');
  fs.copyFileSync(fixture, tabsFile);
  await (await a.waitForSelector('#open-file')).uploadFile(tabsFile);
  await a.waitForFunction(() => window.spritePage.starts > 1 && window.spritePage.editor.status !== null);
  await a.click('#canvas');
  await a.keyboard.press('Enter');
  await a.waitForFunction(() => window.spritePage.editor.status.screen === 'editing');
  await a.keyboard.press('h');
  await a.waitForFunction(() => window.spritePage.editor.unsaved() && window.spritePage.autosaves > 0);
  // Tab B, opened while A is live, is offered nothing of A's.
  const b = await visit(32);
  await b.waitForFunction(() => window.spritePage.listed);
  assert.deepEqual(await offers(b, 'TABS.D32'), [], 'B was offered A\'s live work');
  await b.close();
  // A closes: the next visit is offered its work, and gets it back whole.
  const kept = await a.evaluate(() => {
    const bytes = window.spritePage.editor.work();
    return Array.from(bytes);
  });
  await a.close();
  const c = await visit(16);
  await c.waitForFunction(() => window.spritePage.listed);
  const offered = await offers(c, 'TABS.D32');
  assert.equal(offered.length, 1, offered.join('; '));
  assert.match(offered[0], /^TABS\.D32 \(sprite32\), kept /);
  await c.evaluate(() => Array.from(document.querySelectorAll('#restore-list li'))
    .find((li) => li.textContent.startsWith('TABS.D32')).querySelector('.restore-yes').click());
  await c.waitForFunction(() => window.spritePage.starts > 1 && window.spritePage.editor.status !== null);
  assert.equal(await c.$eval('#size', (e) => e.value), '32');
  assert.deepEqual(await c.evaluate(() => Array.from(window.spritePage.editor.work())), kept);
  // Kept under C's key now, and A's entry gone: a fourth tab is offered nothing.
  await c.waitForFunction(() => window.spritePage.autosaves > 0);
  const d = await visit(32);
  await d.waitForFunction(() => window.spritePage.listed);
  assert.deepEqual(await offers(d, 'TABS.D32'), [], 'a work was offered twice');
}));

await check('a kept work discarded can be taken back until the page goes', async () => withTabs(async (visit) => {
  const a = await visit(32);
  const name = path.join(work, 'DROP.D32');
  fs.copyFileSync(fixture, name);
  await openByUpload(name, a);
  await a.click('#view');
  await a.keyboard.press('Enter');
  await a.waitForFunction(() => / - graph /.test(document.title));
  await a.keyboard.press('h');
  await a.waitForFunction(() => window.spritePage.editor.unsaved() && window.spritePage.autosaves > 0);
  await a.close();
  const item = (t) => t.evaluate(() => {
    const li = Array.from(document.querySelectorAll('#restore-list li')).find((l) => l.textContent.startsWith('DROP.D32'));
    return li ? li.textContent : null;
  });
  const press = (t, cls) => t.evaluate((c) => Array.from(document.querySelectorAll('#restore-list li'))
    .find((l) => l.textContent.startsWith('DROP.D32')).querySelector(c).click(), cls);
  const b = await visit(32);
  await b.waitForFunction(() => window.spritePage.listed);
  assert.match(await item(b), /^DROP\.D32 \(sprite32\), kept /);
  await press(b, '.restore-no');
  await b.waitForFunction(() => document.querySelector('#restore-list .restore-back'));
  assert.equal(await item(b), 'DROP.D32 (sprite32) was discarded. Undo discard');
  await press(b, '.restore-back');
  await b.waitForFunction(() => !document.querySelector('#restore-list .restore-back'));
  assert.match(await item(b), /^DROP\.D32 \(sprite32\), kept /);
  // Not now puts the offer away; the work stays kept.
  await b.click('#restore-later');
  await b.waitForSelector('#restore[hidden]');
  await b.close();
  // Taken back, it is still kept for the next visit; discarded, it is not.
  const c = await visit(32);
  await c.waitForFunction(() => window.spritePage.listed);
  assert.match(await item(c), /^DROP\.D32 \(sprite32\), kept /, 'the work taken back was not kept');
  await press(c, '.restore-no');
  await c.waitForFunction(() => document.querySelector('#restore-list .restore-back'));
  await c.close();
  const d = await visit(32);
  await d.waitForFunction(() => window.spritePage.listed);
  assert.equal(await item(d), null, 'the discarded work was offered again');
}));

await check('a file opened through the file picker is saved back into itself', async () => {
  // The picker stands in as a file of the origin's private file system: a
  // real file handle that the page writes through.
  await page.evaluate(async (bytes) => {
    const root = await navigator.storage.getDirectory();
    const file = await root.getFileHandle('EDIT.D32', { create: true });
    const out = await file.createWritable();
    await out.write(new Uint8Array(bytes));
    await out.close();
    window.showOpenFilePicker = async () => [file];
    window.pickedFile = file;
  }, Array.from(fixtureBytes));
  const before = await starts();
  await page.click('#open');
  await restarted(before);
  await enter();
  await change();
  await clearMessage();
  await page.click('#save');
  assert.equal(await message(), ': Saved EDIT.D32.');
  const written = await picked('pickedFile');
  assert.ok(written.equals(desktopSave('saveback', ['key H'])), 'the file was not saved back');
  assert.ok(!fs.existsSync(path.join(downloads, 'EDIT.D32')), 'a download was made as well');
  assert.ok(!(await unsaved()));
  // A second save: "Saved" only once the file holds it.
  await page.focus('#canvas');
  await key('v');
  await page.waitForFunction(() => window.spritePage.editor.unsaved());
  await clearMessage();
  await page.click('#save');
  assert.equal(await message(), ': Saved EDIT.D32.');
  const again = await picked('pickedFile');
  assert.ok(again.equals(desktopSave('saveback', ['key V'], null)), 'the second save did not reach the file');
  assert.ok(!(await unsaved()));
  // A file that refuses the write: the editor's own save (key S) then
  // counts for nothing, and the work stays kept.
  await page.evaluate(() => {
    window.pickedFile.createWritable = async () => { throw new DOMException('The file is locked.', 'NotAllowedError'); };
  });
  const kept = await page.evaluate(() => window.spritePage.autosaves);
  await page.focus('#canvas');
  await key('h');
  await clearMessage();
  await key('s');
  assert.equal(await message(), 'error: EDIT.D32 was not saved: The file is locked.');
  assert.ok(await unsaved(), 'a save that was not written counted');
  assert.match(await page.title(), /^sprite32 - EDIT\.D32 - graph 0 - modified$/);
  await page.waitForFunction((n) => window.spritePage.autosaves > n, {}, kept);
  assert.ok((await keptNames()).includes('EDIT.D32'), 'the kept copy went');
  assert.ok((await picked('pickedFile')).equals(again), 'the refused write changed the file');
  // Written once the file takes it again, the work counts saved.
  await page.evaluate(() => { delete window.pickedFile.createWritable; });
  await clearMessage();
  await page.click('#save');
  assert.equal(await message(), ': Saved EDIT.D32.');
  assert.ok(!(await unsaved()));
});

// The work counts saved only once its bytes are where the user chose: the
// title, the question on leaving and the kept copy all go by that.
await check('Save as… cancelled in the picker leaves the work unsaved; a file picked then holds it', async () => {
  await openByUpload(fixture);
  await enter();
  const kept = await page.evaluate(() => window.spritePage.autosaves);
  await change();
  await page.waitForFunction((n) => window.spritePage.autosaves > n, {}, kept);
  await page.evaluate(() => {
    window.pickerAsked = 0;
    window.showSaveFilePicker = async () => {
      ++window.pickerAsked;
      throw new DOMException('The user aborted a request.', 'AbortError');
    };
  });
  await clearMessage();
  await page.click('#save-as');
  // The page has taken the picker's answer by the task after it was asked.
  await page.waitForFunction(() => window.pickerAsked === 1);
  await settled(page);
  assert.ok(await unsaved(), 'a cancelled Save as counted the work as saved');
  assert.match(await page.title(), / - modified$/);
  assert.equal(await page.$eval('#message', (m) => m.textContent), '');
  assert.ok((await keptNames()).includes('EDIT.D32'), 'the kept copy went');
  // A file picked this time holds the pictures, and then they count saved.
  await page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    window.savedAs = await root.getFileHandle('SAVEDAS.D32', { create: true });
    window.showSaveFilePicker = async () => window.savedAs;
  });
  await page.click('#save-as');
  // The work is named after the file picked from now on.
  assert.equal(await message(), ': Saved SAVEDAS.D32.');
  assert.ok((await picked('savedAs')).equals(desktopSave('saveas', ['key H'])));
  assert.ok(!(await unsaved()));
  assert.match(await page.title(), / - SAVEDAS\.D32 - graph 0 - saved 3 graphs$/);
  await page.waitForFunction(async () => !(await window.keptNamesNow()).includes('EDIT.D32'));
});

await check('Save as… into a file chosen in the browser\'s own picker names the work after it', async () => {
  // The picker stands in as a new file of the origin's private file system.
  await page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    const file = await root.getFileHandle('PICKED.D32', { create: true });
    window.showSaveFilePicker = async () => file;
    window.pickedSave = file;
  });
  await openByUpload(fixture);
  await enter();
  await change();
  await clearMessage();
  await page.click('#save-as');
  assert.equal(await message(), ': Saved PICKED.D32.');
  assert.match(await page.title(), /^sprite32 - PICKED\.D32 - graph 0/);
  await page.waitForFunction(() => document.getElementById('status').textContent === 'PICKED.D32 (32x32), graph 0 of 256, saved');
  const written = await picked('pickedSave');
  assert.ok(written.equals(desktopSave('picked', ['key H'])), 'the picked file holds other bytes');
  assert.ok(!fs.existsSync(path.join(downloads, 'EDIT.D32')), 'a download was made as well');
  // Saved again, it goes into the picked file, named as it is.
  await page.click('#canvas');
  await key('h');
  await clearMessage();
  await page.click('#save');
  assert.equal(await message(), ': Saved PICKED.D32.');
  assert.ok(fixtureBytes.equals(await picked('pickedSave')), 'the second save went elsewhere');
});

await check('a refused storage is said on the page', async () => {
  const other = await browser.newPage();
  await other.evaluateOnNewDocument(() => {
    indexedDB.open = () => { throw new DOMException('refused', 'QuotaExceededError'); };
  });
  await other.goto(url + '?size=16');
  await other.waitForFunction(() => window.spritePage && window.spritePage.storageError);
  assert.match(await other.$eval('#message', (m) => m.textContent), /could not be kept.*QuotaExceededError/);
  await other.close();
});

await check('a server that sends the WebAssembly as plain bytes still starts the editor', async () => {
  const plain = await serve(pageDir, { types: { '.wasm': 'application/octet-stream' } });
  const other = await browser.newPage();
  try {
    const asked = [];
    other.on('request', (r) => asked.push(path.basename(new URL(r.url()).pathname)));
    await other.goto(plain.url + 'index.html');
    await ready(other);
    assert.equal(await other.title(), 'sprite32');
    // Once: compiled from its bytes rather than as they came.
    assert.equal(asked.filter((n) => n.endsWith('.wasm')).length, 1, asked.join(', '));
  } finally {
    await other.close();
    await plain.stop();
  }
});

await check('the level converter gives what the desktop ZAMBRIL gives', async () => {
  const levelDir = path.join(work, 'level');
  fs.mkdirSync(levelDir, { recursive: true });
  for (const name of fs.readdirSync(path.join(fixtures, 'level'))) {
    const src = path.join(fixtures, 'level', name);
    fs.copyFileSync(src, path.join(levelDir, name));
    const run = desktop('ZAMBRIL', levelDir, [name], []);
    const out = typeof run === 'string' ? run : run.stdout;
    const status = typeof run === 'string' ? 0 : run.status;
    await page.$eval('#level-output', (e) => { e.textContent = ''; });
    await upload('#level-file', src);
    await page.waitForFunction(() => document.getElementById('level-output').textContent !== '');
    const shown = await page.$eval('#level-output', (e) => e.textContent);
    assert.equal(shown, out.replace(/\n$/, '') + (status ? '\n(exit status ' + status + ')' : ''), name);
    const lvl = fs.readdirSync(levelDir).find((n) => /\.lvl$/i.test(n));
    if (lvl && status === 0) {
      assert.ok((await downloaded(lvl)).equals(fs.readFileSync(path.join(levelDir, lvl))), name + ': ' + lvl);
      fs.rmSync(path.join(levelDir, lvl));
    }
  }
});

await check('New, Open, kept works and size switches leave one editor alive and the listeners as they were', async () => {
  // Whatever an earlier case left unsaved may go.
  const asked = dialogs();
  asked.answer = true;
  // One round: New, Open, the other size and back, and a kept work restored.
  const round = async () => {
    let before = await starts();
    await page.click('#new');
    await restarted(before);
    await openByUpload(fixture);
    for (const to of ['16', '32']) {
      before = await starts();
      await page.select('#size', to);
      await restarted(before);
    }
    // A kept work, put back through the editor as Restore puts it.
    const runs = await page.evaluate(() => window.spritePage.editor.runs);
    await page.evaluate(async () => {
      const editor = window.spritePage.editor;
      await (await editor.prepare(editor.size, { name: editor.name, work: editor.work() })).begin();
    });
    await page.waitForFunction((n) => window.spritePage.editor.runs > n && window.spritePage.editor.status !== null,
                               {}, runs);
    await settled(page);
  };
  await round();
  const first = await alive(page);
  assert.equal(first.instances, 1, 'editors alive after one round: ' + first.instances);
  for (let i = 0; i < 9; ++i) await round();
  const later = await alive(page);
  assert.equal(later.instances, 1, 'editors alive after ten rounds: ' + later.instances);
  assert.equal(later.listeners, first.listeners, 'the listeners on the window and the document grew');
  page.removeAllListeners('dialog');
});

await check('nothing was fetched from anywhere but the page\'s own server', async () => {
  assert.deepEqual(strangers, []);
});

await browser.close();
await server.stop();
finish();
