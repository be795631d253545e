// The sprite editor's page in headless Chromium: time from loading the page
// to the editor's first frame, the page's files gzipped (target at most
// 400 KiB for what one editor loads), a full redraw, and the processor time
// the page takes while the editor waits for input (target about 0).
//   bench/web-page
// bench/web-page serves the page and runs this.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const puppeteer = createRequire(path.join(process.env.NODE_PATH, 'x'))('puppeteer-core');
const [url, pageDir] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

for (const size of [32, 16]) {
  const files = ['index.html', 'page.js', 'page.css', `sprite${size}.js`, `sprite${size}.wasm`];
  let raw = 0, packed = 0;
  for (const f of files) {
    const bytes = fs.readFileSync(path.join(pageDir, f));
    raw += bytes.length;
    packed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`sprite${size}: page files ${(raw / 1024).toFixed(0)} KiB, gzipped ${(packed / 1024).toFixed(0)} KiB (target <= 400)`);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'web-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.OSTROVAN_BROWSER, headless: true, userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
  defaultViewport: { width: 1400, height: 1100 },
});
const page = await browser.newPage();
const loads = [];
for (let i = 0; i < 5; ++i) {
  await page.goto(url + '?size=32&run=' + i);
  await page.waitForFunction(() => window.spritePage && window.spritePage.firstFrame !== null);
  loads.push(await page.evaluate(() => window.spritePage.firstFrame));
  await page.evaluate(() => indexedDB.deleteDatabase('ostrovan-sprite'));
}
loads.sort((a, b) => a - b);
console.log(`load to first frame: median ${loads[2].toFixed(0)} ms (of ${loads.map((t) => t.toFixed(0)).join(', ')})`);

// A full redraw: F2 shows every graph, a key goes back to the grid.
await page.click('#canvas');
await page.keyboard.press('Enter');
await sleep(500);
const t0 = Date.now();
const rounds = 20;
for (let i = 0; i < rounds; ++i) {
  await page.keyboard.press('+');
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
}
console.log(`full redraw (next graph, key to frame): ${((Date.now() - t0) / rounds).toFixed(1)} ms`);

// Processor time while the editor waits: the renderer's task time over 10 s.
const cdp = await page.target().createCDPSession();
await cdp.send('Performance.enable');
const busy = async () => {
  const m = (await cdp.send('Performance.getMetrics')).metrics;
  const get = (n) => m.find((x) => x.name === n).value;
  return get('TaskDuration');
};
await sleep(1000);
const b0 = await busy();
await sleep(10000);
const b1 = await busy();
console.log(`waiting for input: ${(((b1 - b0) / 10) * 100).toFixed(2)} % of one core (target about 0)`);
await browser.close();
fs.rmSync(profile, { recursive: true, force: true });
