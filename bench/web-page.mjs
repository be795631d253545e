// The sprite editor's page in headless Chromium, served gzipped under a
// sub-path with Cache-Control: no-cache by the tests' small server. Each
// figure beside its target:
// - what a first visit is sent until the first frame (gzipped bodies, the
//   worker's requests counted; at most 300 KiB), and that no file is sent
//   twice in its first 20 s (keeping the other size for offline is one
//   download more of each of its two files);
// - a server that sends the WebAssembly as application/octet-stream sends
//   it once;
// - a cold load to the first painted frame (median of 11, at most 150 ms);
// - a key's and a tap's time to the frame that shows the change, from the
//   input event's own time stamp (the key's keydown, the bar's click) (median at most 20 ms; with the processor
//   throttled 4x, at most 50 ms);
// - the processor time the page takes while the editor waits;
// - the tab's memory after 1 and after 50 New/Open/Restore/size cycles
//   (within 32 MiB of each other).
//   bench/web-page
// bench/web-page builds nothing: it runs this on build-web/page.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { browserPath, serve } from '../tests/web/serve.mjs';

const puppeteer = createRequire(path.join(process.env.NODE_PATH, 'x'))('puppeteer-core');
const [pageDir, fixture] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const kib = (n) => (n / 1024).toFixed(0) + ' KiB';
const mib = (n) => (n / 1048576).toFixed(1) + ' MiB';

const log = [];
const server = await serve(pageDir, { log: (r) => log.push({ ...r, at: Date.now() }) });
const args = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
const browser = await puppeteer.launch({ executablePath: browserPath(), headless: true, args,
                                         defaultViewport: { width: 1366, height: 900 } });
const firstFrame = (page) => page.waitForFunction(() => window.spritePage && window.spritePage.firstFrame !== null);

// A first visit in a fresh context: nothing cached, no service worker yet.
async function firstVisit(size, { watch = 0, at = server } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const from = log.length;
  await page.goto(at.url + 'index.html?size=' + size);
  await firstFrame(page);
  const [frame, frameAt] = await page.evaluate(() => [window.spritePage.firstFrame,
                                                      performance.timeOrigin + window.spritePage.firstFrame]);
  const untilFrame = log.slice(from).filter((r) => r.status === 200 && r.at <= frameAt);
  if (watch) await sleep(watch);
  const all = log.slice(from).filter((r) => r.status === 200);
  await context.close();
  return { frame, untilFrame, all };
}
const names = (list) => list.map((r) => r.name);
const twice = (list) => names(list).filter((n, i) => names(list).indexOf(n) !== i);
const sum = (list) => list.reduce((a, r) => a + r.bytes, 0);

for (const size of [32, 16]) {
  const visit = await firstVisit(size, { watch: 20000 });
  console.log(`sprite${size}: sent until the first frame ${kib(sum(visit.untilFrame))} (target <= 300 KiB): ` +
              visit.untilFrame.map((r) => `${r.name} ${kib(r.bytes)}`).join(', '));
  const again = twice(visit.all);
  console.log(`sprite${size}: in the first 20 s ${visit.all.length} files sent, ${kib(sum(visit.all))}, ` +
              `sent twice: ${again.length ? again.join(', ') : 'none'} (target none)`);
}
{
  const plainLog = [];
  const plain = await serve(pageDir, { types: { '.wasm': 'application/octet-stream' }, log: (r) => plainLog.push({ ...r, at: Date.now() }) });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(plain.url + 'index.html');
  await firstFrame(page);
  const frameAt = await page.evaluate(() => performance.timeOrigin + window.spritePage.firstFrame);
  const wasm = plainLog.filter((r) => r.status === 200 && r.name.startsWith('sprite32.') && r.name.endsWith('.wasm') &&
                                      r.at <= frameAt);
  console.log(`.wasm sent as application/octet-stream: sprite32's sent ${wasm.length} time(s) until the first frame (target 1)`);
  await context.close();
  await plain.stop();
}
const loads = [];
for (let i = 0; i < 11; ++i) loads.push((await firstVisit(32)).frame);
console.log(`cold load to first frame: median ${median(loads).toFixed(0)} ms (target <= 150) of ${loads.map((t) => t.toFixed(0)).join(', ')}`);

const page = await browser.newPage();
const cdp = await page.target().createCDPSession();
await cdp.send('Performance.enable');
async function busyFor(ms) {
  const get = async () => (await cdp.send('Performance.getMetrics')).metrics.find((x) => x.name === 'TaskDuration').value;
  const b0 = await get();
  await sleep(ms);
  return ((await get()) - b0) / (ms / 1000) * 100;
}
// Each canvas frame the editor draws is stamped when the browser next
// paints, as is each input with its own time stamp.
await page.evaluateOnNewDocument(() => {
  window.drawn = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...rest) {
    requestAnimationFrame(() => window.drawn.push(performance.now()));
    return put.apply(this, rest);
  };
  window.inputs = [];
  // A key acts as it goes down; a key of the bar as it is clicked (the
  // click ends the tap).
  for (const kind of ['keydown', 'click'])
    window.addEventListener(kind, (e) => window.inputs.push(e.timeStamp), true);
});
await page.goto(server.url + 'index.html?size=32');
await page.waitForFunction(() => window.spritePage && window.spritePage.editor.status !== null);
const idle = () => page.waitForFunction(() => window.spritePage.editor.idle());
await sleep(1500);
console.log(`waiting at the start screen: ${(await busyFor(10000)).toFixed(2)} % of one core (target < 0.5)`);
await page.click('#canvas');
await page.keyboard.press('Enter');
await page.waitForFunction(() => window.spritePage.editor.status.screen === 'editing');
await sleep(1000);
console.log(`waiting while editing: ${(await busyFor(10000)).toFixed(2)} % of one core (target about 0)`);

// The time from an input's own time stamp to the first frame painted after it.
async function toFrame(act) {
  const times = [];
  for (let i = 0; i < 15; ++i) {
    const before = await page.evaluate(() => [window.drawn.length, window.inputs.length]);
    await act();
    await page.waitForFunction(([f, k]) => window.inputs.length > k && window.drawn.length > f &&
                                            window.drawn.at(-1) > window.inputs[k], {}, before);
    times.push(await page.evaluate(([, k]) => window.drawn.find((t) => t > window.inputs[k]) - window.inputs[k], before));
    await idle();
  }
  return times;
}
const said = (times) => `median ${median(times).toFixed(1)} ms, longest ${Math.max(...times).toFixed(1)} ms`;
const xor = await page.$('#keybar button[aria-label="Xor row"]');
for (const rate of [1, 4]) {
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const target = rate === 1 ? 20 : 50;
  const how = rate === 1 ? '' : ', processor 4x slower';
  console.log(`key to picture (H, a row turned round${how}): ${said(await toFrame(() => page.keyboard.press('h')))} (target median <= ${target})`);
  console.log(`key bar tap to picture (Xor row${how}): ${said(await toFrame(() => xor.click()))} (target median <= ${target})`);
}
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
await page.close();

// --- memory over New/Open/Restore/size cycles ---
// The renderers' own memory (resident, not shared), read from the system.
function rendererMemory() {
  let total = 0;
  const root = browser.process().pid;
  const children = (pid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/).filter(Boolean).map(Number);
    } catch (e) { return []; }
  };
  const seen = [];
  const walk = (pid) => { seen.push(pid); for (const c of children(pid)) walk(c); };
  walk(root);
  for (const pid of seen) {
    let cmd = '';
    try { cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'); } catch (e) { continue; }
    if (!cmd.includes('--type=renderer')) continue;
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    const anon = /RssAnon:\s+(\d+) kB/.exec(status);
    if (anon) total += Number(anon[1]) * 1024;
  }
  return total;
}
const tab = await browser.newPage();
const tabCdp = await tab.target().createCDPSession();
await tabCdp.send('HeapProfiler.enable');
await tab.goto(server.url + 'index.html?size=32');
await tab.waitForFunction(() => window.spritePage && window.spritePage.editor.status !== null && window.spritePage.listed);
const tabIdle = () => tab.waitForFunction(() => window.spritePage.editor.idle() && window.spritePage.editor.status);
const fixtureFile = fixture || path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'tests', 'web', 'fixtures', 'EDIT.D32');
async function startedAfter(act) {
  const runs = await tab.evaluate(() => window.spritePage.editor.runs);
  await act();
  await tab.waitForFunction((n) => window.spritePage.editor.runs > n && window.spritePage.editor.status !== null, {}, runs);
  await tabIdle();
}
async function cycle() {
  await startedAfter(() => tab.click('#new'));
  await startedAfter(async () => (await tab.$('#open-file')).uploadFile(fixtureFile));
  await startedAfter(async () => {
    await tab.evaluate(async () => {
      const editor = window.spritePage.editor;
      await (await editor.prepare(editor.size, { name: editor.name, work: editor.work() })).begin();
    });
  });
  await startedAfter(() => tab.select('#size', '16'));
  await startedAfter(() => tab.select('#size', '32'));
}
async function measure() {
  for (let i = 0; i < 5; ++i) await tabCdp.send('HeapProfiler.collectGarbage');
  const heap = await tabCdp.send('Runtime.getHeapUsage');
  const alive = await tab.evaluate(() => window.spritePage.instances.made - window.spritePage.instances.freed);
  const { result } = await tabCdp.send('Runtime.evaluate', { expression: 'window' });
  const { listeners } = await tabCdp.send('DOMDebugger.getEventListeners', { objectId: result.objectId });
  return { renderer: rendererMemory(), heap: heap.usedSize + (heap.backingStorageSize || 0), alive,
           listeners: listeners.length };
}
const say = (what, m) => console.log(`${what}: renderers ${mib(m.renderer)}, JS heap and buffers ${mib(m.heap)}, ` +
                                     `editors alive ${m.alive}, window listeners ${m.listeners}`);
await cycle();
const one = await measure();
say('tab memory after 1 New/Open/Restore/size cycle', one);
for (let i = 1; i < 50; ++i) await cycle();
const fifty = await measure();
say('tab memory after 50 cycles', fifty);
console.log(`memory growth over 49 cycles: renderers ${mib(fifty.renderer - one.renderer)}, ` +
            `JS heap and buffers ${mib(fifty.heap - one.heap)} (target within 32 MiB)`);
console.log(`(on ${os.cpus().length} cores, load ${os.loadavg()[0].toFixed(1)})`);

await browser.close();
await server.stop();
