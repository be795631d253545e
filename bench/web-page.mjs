// The sprite editor's page in headless Chromium, served gzipped under a
// sub-path by the tests' small server:
// - what a first visit transfers for the editor it opens, as the browser
//   receives it (gzipped bodies and headers; target at most 300 KiB),
// - the time from a cold load to the editor's first frame, painted by the
//   browser (target 200 ms),
// - a key's and a tap's time to the changed picture (target: median within
//   a frame, 16 ms),
// - the processor time the page takes while the editor waits at the start
//   screen (target under 0.5 % of a core) and while editing (about 0).
//   bench/web-page
// bench/web-page builds nothing: it runs this on build-web/page.
import { createRequire } from 'node:module';
import path from 'node:path';
import { browserPath, serve } from '../tests/web/serve.mjs';

const puppeteer = createRequire(path.join(process.env.NODE_PATH, 'x'))('puppeteer-core');
const [pageDir] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const kib = (n) => (n / 1024).toFixed(0) + ' KiB';

const server = await serve(pageDir);
const browser = await puppeteer.launch({
  executablePath: browserPath(), headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
  defaultViewport: { width: 1366, height: 900 },
});

// A first visit in a fresh context: nothing cached, no service worker yet.
// Only a counted visit watches the network: the browser reporting each
// response to the bench would slow the very load being timed.
async function firstVisit(size, counted) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const names = new Map(), bytes = new Map();
  if (counted) {
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.enable');
    cdp.on('Network.responseReceived', (e) => names.set(e.requestId, e.response.url));
    cdp.on('Network.loadingFinished', (e) => bytes.set(e.requestId, e.encodedDataLength));
  }
  await page.goto(server.url + 'index.html?size=' + size);
  await page.waitForFunction(() => window.spritePage && window.spritePage.firstFrame !== null);
  const firstFrame = await page.evaluate(() => window.spritePage.firstFrame);
  if (counted) await sleep(300);
  let total = 0;
  const each = [];
  for (const [id, n] of bytes) {
    total += n;
    each.push(`${path.basename(new URL(names.get(id) || 'x:/?').pathname) || '/'} ${kib(n)}`);
  }
  await context.close();
  return { firstFrame, total, each };
}

for (const size of [32, 16]) {
  const visit = await firstVisit(size, true);
  console.log(`sprite${size}: first visit transfers ${kib(visit.total)} until the first frame (target <= 300 KiB): ${visit.each.join(', ')}`);
}
const loads = [];
for (let i = 0; i < 11; ++i) loads.push((await firstVisit(32, false)).firstFrame);
console.log(`cold load to first frame: median ${median(loads).toFixed(0)} ms (target <= 200) of ${loads.map((t) => t.toFixed(0)).join(', ')}`);

const page = await browser.newPage();
const cdp = await page.target().createCDPSession();
await cdp.send('Performance.enable');
async function busyFor(ms) {
  const get = async () => (await cdp.send('Performance.getMetrics')).metrics.find((x) => x.name === 'TaskDuration').value;
  const b0 = await get();
  await sleep(ms);
  return ((await get()) - b0) / (ms / 1000) * 100;
}
// Each canvas frame the editor draws is stamped, as is each input.
await page.evaluateOnNewDocument(() => {
  window.drawn = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.drawn.push(performance.now());
    return put.apply(this, args);
  };
  window.inputs = [];
  for (const kind of ['keydown', 'click'])
    window.addEventListener(kind, () => window.inputs.push(performance.now()), true);
});
await page.goto(server.url + 'index.html?size=32');
await page.waitForFunction(() => window.spritePage && window.spritePage.ready);
await sleep(1500);
console.log(`waiting at the start screen: ${(await busyFor(10000)).toFixed(2)} % of one core (target < 0.5)`);
await page.click('#canvas');
await page.keyboard.press('Enter');
await page.waitForFunction(() => document.getElementById('keybar').dataset.screen === '2');
await sleep(1000);
console.log(`waiting while editing: ${(await busyFor(10000)).toFixed(2)} % of one core (target about 0)`);

// The time from an input to the first frame drawn after it.
async function toFrame(act) {
  const times = [];
  for (let i = 0; i < 15; ++i) {
    const before = await page.evaluate(() => [window.drawn.length, window.inputs.length]);
    await act();
    await page.waitForFunction(([f, k]) => window.inputs.length > k && window.drawn.length > f &&
                                            window.drawn.at(-1) > window.inputs[k], {}, before);
    times.push(await page.evaluate(([, k]) => window.drawn.find((t) => t > window.inputs[k]) - window.inputs[k], before));
    await sleep(50);
  }
  return `median ${median(times).toFixed(1)} ms, longest ${Math.max(...times).toFixed(1)} ms`;
}
console.log(`key to picture (H, a row turned round): ${await toFrame(() => page.keyboard.press('h'))} (target median <= 16)`);
const xor = await page.$('#keybar button[aria-label="Xor row"]');
console.log(`key bar click to picture (Xor row): ${await toFrame(() => xor.click())} (target median <= 16)`);

await browser.close();
await server.stop();
