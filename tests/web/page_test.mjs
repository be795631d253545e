// The sprite editor's page in a real browser (Debian's chromium, headless),
// checked against the desktop build: the same edits must give the same
// saved bytes, picture, title, PNG sheet and converted level.
//   node page_test.mjs URL DESKTOP_BIN WORK_DIR FIXTURE_DIR [SCREENSHOT]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

// puppeteer-core comes from the build tree (npm ci of this folder's lock file).
const puppeteer = createRequire(path.join(process.env.NODE_PATH, 'x'))('puppeteer-core');

const [url, desktopBin, work, fixtures, screenshot] = process.argv.slice(2);
fs.rmSync(work, { recursive: true, force: true });
const downloads = path.join(work, 'downloads');
fs.mkdirSync(downloads, { recursive: true });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
async function check(name, body) {
  try {
    await body();
    console.log('ok   ' + name);
  } catch (e) {
    failures.push(name);
    console.log('FAIL ' + name + '\n' + (e.stack || e));
  }
}

// The desktop editor run through its script backend in a directory of its own.
function desktop(program, dir, args, script) {
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'script'), script.join('\n') + '\n');
  try {
    return execFileSync(path.join(desktopBin, program), args, {
      cwd: dir, env: { SPRITE_SCRIPT: 'script', PATH: '/usr/bin:/bin' }, encoding: 'latin1',
    });
  } catch (e) {
    return { status: e.status, stdout: e.stdout };
  }
}

const browser = await puppeteer.launch({
  executablePath: process.env.OSTROVAN_BROWSER,
  headless: true,
  userDataDir: path.join(work, 'profile'),
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
  defaultViewport: { width: 1400, height: 1300 },
});
const page = await browser.newPage();
page.setDefaultTimeout(20000);
const cdp = await browser.target().createCDPSession();
await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
// The page must never reach beyond the server it came from.
const origin = new URL(url).origin;
const strangers = [];
page.on('request', (r) => { if (!r.url().startsWith(origin) && !r.url().startsWith('blob:')) strangers.push(r.url()); });

async function ready() {
  await page.waitForFunction(() => window.spritePage && window.spritePage.ready);
  await sleep(200);
}
// Waits for the next download named `name` and returns its bytes.
async function downloaded(name) {
  const file = path.join(downloads, name);
  for (let i = 0; i < 100; ++i) {
    if (fs.existsSync(file)) {
      await sleep(100);
      const bytes = fs.readFileSync(file);
      fs.rmSync(file);
      return bytes;
    }
    await sleep(100);
  }
  throw new Error('no download of ' + name + ' (have: ' + fs.readdirSync(downloads).join(', ') + ')');
}
// A key as puppeteer names it; "Control+y" holds Control down around y.
// `text` is what the key types where puppeteer's own table has none that a
// browser would give (its "+" is the keypad's, typing nothing).
async function key(k, text) {
  const parts = k.length > 1 ? k.split('+') : [k];
  const last = parts.pop();
  for (const held of parts) await page.keyboard.down(held);
  await page.keyboard.press(last, text ? { text } : {});
  for (const held of parts.reverse()) await page.keyboard.up(held);
  await sleep(80);
}
// A left click on the picture at screen pixel (x, y) of mode 13h, which the
// desktop shows 4 times as large.
async function click(x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.move(box.x + x * 4 + 2, box.y + y * 4 + 2);
  await sleep(80);
  await page.mouse.down();
  await sleep(120);
  await page.mouse.up();
  await sleep(120);
}
async function upload(selector, file) {
  await (await page.waitForSelector(selector)).uploadFile(file);
}
// The canvas read back: the picture at 320x200, one pixel of each 4x4 block.
async function canvasPicture() {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = c.width;
    copy.height = c.height;
    copy.getContext('2d').drawImage(c, 0, 0);
    const d = copy.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const out = [];
    for (let y = 0; y < 200; ++y)
      for (let x = 0; x < 320; ++x) {
        const i = ((y * 4 + 1) * c.width + x * 4 + 1) * 4;
        out.push(d[i] * 65536 + d[i + 1] * 256 + d[i + 2]);
      }
    return { width: c.width, height: c.height, pixels: out };
  });
}
// True when the two pictures are the same one: each palette index of the
// desktop's shot is always one colour on the canvas, and each colour one index.
function samePicture(pgm, canvas) {
  const indexes = pgm.subarray(pgm.length - 320 * 200);
  const toColour = new Map(), toIndex = new Map();
  for (let i = 0; i < indexes.length; ++i) {
    const a = indexes[i], b = canvas.pixels[i];
    if ((toColour.has(a) && toColour.get(a) !== b) || (toIndex.has(b) && toIndex.get(b) !== a)) return false;
    toColour.set(a, b);
    toIndex.set(b, a);
  }
  return true;
}

const fixture = path.join(fixtures, 'EDIT.D32');
// The edits made in both builds: a click on two cells, then keys.
const clicks = [[60, 40], [72, 48]];
const keysThere = [['Space', 'Space'], ['u', 'key U'], ['Control+y', 'key code 25'], ['Shift+Equal', 'key +', '+'],
                   ['Space', 'Space'], ['ArrowRight', 'key Right'], ['Space', 'Space']];
const desktopDir = path.join(work, 'desktop');
fs.mkdirSync(desktopDir, { recursive: true });
fs.copyFileSync(fixture, path.join(desktopDir, 'EDIT.D32'));
desktop('sprite32', desktopDir, ['EDIT.D32'], [
  'line', ...clicks.flatMap(([x, y]) => [`mouse ${x * 2} ${y} 1`, `mouse ${x * 2} ${y} 0`]),
  ...keysThere.map(([, d]) => (d === 'Space' ? 'key Space' : d)), 'shot picture.pgm', 'title title.txt', 'key S',
  'key Esc', 'key N']);
const desktopSaved = fs.readFileSync(path.join(desktopDir, 'EDIT.D32'));
let browserSaved = null;

await check('the page loads with the editor waiting, titled as the window', async () => {
  await page.goto(url + '?size=32');
  await ready();
  assert.equal(await page.title(), 'sprite32');
  const size = await page.$eval('#canvas', (c) => [c.width, c.height]);
  assert.deepEqual(size, [1280, 800]);
});

await check('a graph file opened by upload, edited by clicks and keys, saves what the desktop saves', async () => {
  await page.evaluate(() => { window.marker = 1; });
  await upload('#open-file', fixture);
  await page.waitForFunction(() => !window.marker && window.spritePage && window.spritePage.ready);
  await sleep(300);
  await page.click('#canvas');
  await key('Enter');
  for (const [x, y] of clicks) await click(x, y);
  for (const [k, , text] of keysThere) await key(k, text);
  await page.mouse.move(5, 5);
  await sleep(300);
  const shot = fs.readFileSync(path.join(desktopDir, 'picture.pgm'));
  if (!samePicture(shot, await canvasPicture())) {
    await page.screenshot({ path: path.join(work, 'canvas.png') });
    assert.fail('the canvas shows another picture than the desktop (see canvas.png and desktop/picture.pgm); title ' +
                await page.title() + ', the desktop\'s ' + fs.readFileSync(path.join(desktopDir, 'title.txt'), 'latin1'));
  }
  assert.equal(await page.title(), fs.readFileSync(path.join(desktopDir, 'title.txt'), 'latin1').trimEnd());
  await key('s');
  browserSaved = await downloaded('EDIT.D32');
  assert.ok(browserSaved.equals(desktopSaved), 'the saved file differs from the desktop one');
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(desktopSaved), 'Save gives other bytes than S');
  if (screenshot) {
    fs.mkdirSync(path.dirname(screenshot), { recursive: true });
    await page.screenshot({ path: screenshot });
  }
});

await check('Export PNG gives graphsheet\'s sheet, and the sheet opens back to the same file', async () => {
  await page.click('#export');
  const sheet = await downloaded('EDIT.png');
  execFileSync(path.join(desktopBin, 'graphsheet'), ['export', 'EDIT.D32', 'EDIT.png', '--size', '32'], { cwd: desktopDir });
  assert.ok(sheet.equals(fs.readFileSync(path.join(desktopDir, 'EDIT.png'))), 'the sheet differs from graphsheet\'s');
  fs.writeFileSync(path.join(work, 'EDIT.png'), sheet);
  await upload('#open-file', path.join(work, 'EDIT.png'));
  await page.waitForFunction(() => !window.marker && window.spritePage && window.spritePage.ready);
  await sleep(300);
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(desktopSaved), 'the sheet did not open to the same pictures');
});

await check('a bad file gives a message and keeps the work', async () => {
  await page.evaluate(() => { window.marker = 2; });
  const cases = [['EMPTY.D32', Buffer.alloc(0), 'EMPTY.D32 is empty.'],
                 ['ODD.D32', Buffer.alloc(128 + 100), 'wrong size'],
                 ['HEAD.D32', Buffer.concat([Buffer.from('not a graph'), Buffer.alloc(245)]), 'header is not empty'],
                 ['BAD.png', Buffer.from('\x89PNG\r\n\x1a\nnothing more', 'latin1'), 'BAD.png']];
  for (const [name, bytes, words] of cases) {
    fs.writeFileSync(path.join(work, name), bytes);
    await page.$eval('#message', (m) => { m.textContent = ''; });
    await upload('#open-file', path.join(work, name));
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    const message = await page.$eval('#message', (m) => m.className + ': ' + m.textContent);
    assert.ok(message.startsWith('error: ') && message.includes(words), name + ': ' + message);
  }
  assert.equal(await page.evaluate(() => window.marker), 2, 'the page was left');
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(desktopSaved));
});

await check('the work survives a reload: the page offers it back', async () => {
  await page.click('#canvas');
  await key('Enter');
  await key('h');  // a row turned round: always a change
  await sleep(500);
  await page.click('#save');
  const edited = await downloaded('EDIT.D32');
  assert.ok(!edited.equals(desktopSaved));
  await page.reload();
  await page.waitForSelector('#restore:not([hidden])');
  assert.match(await page.$eval('#restore-name', (e) => e.textContent), /EDIT\.D32/);
  await page.click('#restore-yes');
  await ready();
  await page.click('#canvas');
  await key('Enter');
  await page.click('#save');
  assert.ok((await downloaded('EDIT.D32')).equals(edited), 'the restored pictures differ');
});

await check('New asks before it throws away work that was never saved, and keeps it when told no', async () => {
  const asked = [];
  let answer = false;
  const onDialog = async (d) => { asked.push(d.message()); if (answer) await d.accept(); else await d.dismiss(); };
  page.on('dialog', onDialog);
  try {
    // Just saved: nothing to ask.
    await page.evaluate(() => { window.marker = 3; });
    await page.click('#new');
    await page.waitForFunction(() => !window.marker && window.spritePage && window.spritePage.ready);
    await sleep(300);
    assert.deepEqual(asked, []);
    await page.click('#canvas');
    await key('Enter');
    await key('Space');
    await sleep(500);
    assert.match(await page.title(), / - modified/);
    await page.evaluate(() => { window.marker = 4; });
    await page.click('#new');
    await sleep(500);
    assert.equal(asked.length, 1);
    assert.match(asked[0], /never saved/);
    assert.equal(await page.evaluate(() => window.marker), 4, 'the page was left though the answer was no');
    const kept = await page.evaluate(() => document.title);
    assert.match(kept, / - modified/);
    answer = true;
    await page.click('#new');
    await page.waitForFunction(() => !window.marker && window.spritePage && window.spritePage.ready);
    assert.equal(asked.length, 2);
  } finally {
    page.off('dialog', onDialog);
  }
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

await check('nothing was fetched from anywhere but the page\'s own server', async () => {
  assert.deepEqual(strangers, []);
});

await browser.close();
if (failures.length) {
  console.log(failures.length + ' failed');
  process.exit(1);
}
