// What the browser tests share: the browser and its downloads, the desktop
// programs the page is compared with, the canvas read back, and waits on the
// editor's own events (its status and whether it has taken its input).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { browserPath } from './serve.mjs';

// puppeteer-core and axe-core come from the build tree (npm ci of this
// folder's lock file).
export const modules = createRequire(path.join(process.env.NODE_PATH, 'x'));
const puppeteer = modules('puppeteer-core');

// A headless Chromium with a profile in `work` and downloads into
// `work`/downloads; downloaded(name) waits for the next download of `name`
// and returns its bytes.
export async function launch(work, { viewport = null, args = [] } = {}) {
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads, { recursive: true });
  const browser = await puppeteer.launch({
    executablePath: browserPath(),
    headless: true,
    userDataDir: path.join(work, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...args],
    defaultViewport: viewport,
  });
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  // The browser writes a download under another name and renames it when it
  // is whole, and then says it is complete: the names of those it said so
  // of and that no one has taken yet, and the waits for one.
  const names = new Map();
  const complete = [];
  let waits = [];
  const wake = () => { waits = waits.filter((take) => !take()); };
  cdp.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
  cdp.on('Browser.downloadProgress', (e) => {
    if (e.state !== 'completed') return;
    complete.push(names.get(e.guid));
    wake();
  });
  async function downloaded(name) {
    await new Promise((resolve) => {
      const take = () => {
        const i = complete.indexOf(name);
        if (i < 0) return false;
        complete.splice(i, 1);
        resolve();
        return true;
      };
      if (!take()) waits.push(take);
    });
    const file = path.join(downloads, name);
    const bytes = fs.readFileSync(file);
    fs.rmSync(file);
    return bytes;
  }
  return { browser, downloads, downloaded };
}

// The desktop program `program` of `desktopBin` run through its script
// backend in `dir`: its standard output, or { status, stdout } when it
// failed.
export function desktop(desktopBin, program, dir, args, script) {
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

// --- waits on the editor's events ---
// Until the editor has begun and said what it shows.
export async function ready(page) {
  await page.waitForFunction(() => window.spritePage && window.spritePage.editor.status !== null);
  await settled(page);
}
// Until the editor has taken every input handed to it and sleeps in its
// wait again, or has ended: what it shows now follows from all of them. An
// input is queued by the time the browser has dispatched it, so a wait that
// begins with an empty queue comes after it was acted on.
export async function settled(page) {
  await page.waitForFunction(() => window.spritePage && window.spritePage.editor.idle());
}
// Until the editor says it shows `screen` (start, editing, help,
// all-graphs, question, message, ended), and the key bar offers its keys.
export async function screen(page, name) {
  await page.waitForFunction((n) => window.spritePage.editor.status && window.spritePage.editor.status.screen === n &&
                                    document.getElementById('keybar').dataset.screen === n, {}, name);
}
export const status = (page) => page.evaluate(() => window.spritePage.editor.status);
// How many runs of the editor the page has begun; with restarted(), waits
// for the run that follows (a new file, another size, a kept work).
export const starts = (page) => page.evaluate(() => (window.spritePage ? window.spritePage.starts : 0));
export async function restarted(page, before) {
  await page.waitForFunction((n) => window.spritePage && window.spritePage.starts > n &&
                                    window.spritePage.editor.status !== null, {}, before);
  await settled(page);
}

// --- the canvas ---
// The canvas read back: the editor's picture at 320x200, one pixel of each
// block of the canvas's own pixels that shows one of the picture's.
export function canvasPicture(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = c.width;
    copy.height = c.height;
    copy.getContext('2d').drawImage(c, 0, 0);
    const d = copy.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const out = [];
    const scale = c.width / 320;
    for (let y = 0; y < 200; ++y)
      for (let x = 0; x < 320; ++x) {
        const i = (y * scale * c.width + x * scale) * 4;
        out.push(d[i] * 65536 + d[i + 1] * 256 + d[i + 2]);
      }
    return { width: c.width, height: c.height, pixels: out };
  });
}
// Gives the page window.colourAt(x, y): the colour the canvas shows at mode
// 13h pixel (x, y). Run in the page, or before its load with
// evaluateOnNewDocument, so that a wait in the page can look at it too.
export function colourReader() {
  window.colourAt = (px, py) => {
    const c = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = c.width;
    copy.height = c.height;
    copy.getContext('2d').drawImage(c, 0, 0);
    const d = copy.getContext('2d').getImageData(Math.floor((px + 0.5) * c.width / 320),
                                                 Math.floor((py + 0.5) * c.height / 200), 1, 1).data;
    return d[0] * 65536 + d[1] * 256 + d[2];
  };
}
// True when the canvas shows the desktop's shot (a binary PGM of palette
// indexes): each index is always one colour on the canvas, and each colour
// one index.
export function samePicture(pgm, canvas) {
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

// --- what a tab holds ---
// The module instances the page made that the browser has not freed, once
// it has collected all it can, and the listeners on the window and the
// document.
export async function alive(page) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('HeapProfiler.enable');
  let left = null;
  for (let i = 0; i < 20; ++i) {
    await cdp.send('HeapProfiler.collectGarbage');
    // Freed instances are counted once the browser runs their finalizers.
    await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
    left = await page.evaluate(() => window.spritePage.instances.made - window.spritePage.instances.freed);
    if (left <= 1) break;
  }
  const listeners = async (expression) => {
    const { result } = await cdp.send('Runtime.evaluate', { expression });
    const { listeners: found } = await cdp.send('DOMDebugger.getEventListeners', { objectId: result.objectId });
    return found.length;
  };
  const counted = { instances: left, listeners: await listeners('window') + await listeners('document') };
  await cdp.detach();
  return counted;
}
