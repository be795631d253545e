// Two builds of the page on one server, one after the other, as a school
// replaces the page's folder with a newer zip's: a page of one build runs
// that build's files only, whatever the worker, the browser's cache or the
// server hold, and a page whose build is gone says so and offers the new one.
//   node builds_test.mjs PAGE_DIR WORK_DIR CMAKE WEB_SOURCE_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { launch, ready, settled } from './browser.mjs';
import { check, finish } from './checks.mjs';
import { serve } from './serve.mjs';

const [pageDir, work, cmake, webSource] = process.argv.slice(2);
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });

// Build A is the page as built; build B the same page with every script and
// editor changed a little (a comment, a custom section of the WebAssembly,
// which changes nothing it does), made by the build's own step, so every
// name and hash is as a build makes them.
const buildA = path.join(work, 'build-a');
const buildB = path.join(work, 'build-b');
fs.cpSync(pageDir, buildA, { recursive: true, preserveTimestamps: true });
fs.cpSync(pageDir, buildB, { recursive: true });
const stageB = path.join(work, 'stage-b');
fs.cpSync(path.join(pageDir, '..', 'page-stage'), stageB, { recursive: true });
for (const name of ['page.js', 'sprite32.js', 'sprite16.js']) fs.appendFileSync(path.join(stageB, name), '/* build B */\n');
for (const name of ['sprite32.wasm', 'sprite16.wasm'])
  fs.appendFileSync(path.join(stageB, name), Buffer.from([0, 2, 1, 0x42]));
execFileSync(cmake, [`-DSTAGE=${stageB}`, `-DDIR=${buildB}`, `-DSOURCE=${webSource}`,
                     '-DPLAIN=manifest.webmanifest;icon-192.png;icon-512.png', '-P', path.join(webSource, 'make_page.cmake')]);
const versionOf = (dir) => /version = '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1];
const filesOf = (dir) => fs.readdirSync(dir).filter((n) => n !== 'sw.js');
const versionA = versionOf(buildA), versionB = versionOf(buildB);
assert.notEqual(versionA, versionB);

// The server's folder: A, then B in its place (every file replaced, the
// dates as the zip had them).
const site = path.join(work, 'site');
const deploy = (build) => {
  fs.rmSync(site, { recursive: true, force: true });
  fs.cpSync(build, site, { recursive: true, preserveTimestamps: true });
};
deploy(buildA);
const served = [];
const server = await serve(site, { log: (r) => served.push(r) });
const url = server.url + 'index.html';
const { browser } = await launch(work, { viewport: { width: 1366, height: 768 } });

// The page's build, and every editor or script file it asked for.
async function open(bypassWorker = false) {
  const page = await browser.newPage();
  page.setDefaultTimeout(20000);
  if (bypassWorker) await page.setBypassServiceWorker(true);
  const asked = [];
  page.on('request', (r) => asked.push(path.basename(new URL(r.url()).pathname)));
  await page.goto(url);
  await ready(page);
  return { page, asked };
}
const version = (page) => page.evaluate(() => window.pageBuild.version);
const stamped = (asked) => asked.filter((n) => /^(page|sprite\d+)\.[0-9a-f]{12}\./.test(n));
// Every stamped file asked for is one of `build`'s.
function onlyOf(build, asked, what) {
  const ours = new Set(filesOf(build));
  const strangers = stamped(asked).filter((n) => !ours.has(n));
  assert.deepEqual(strangers, [], what + ' asked for another build\'s files');
}
async function switchSize(page, size) {
  // A tab in the background gets its timers late: the user switches in the
  // tab in front.
  await page.bringToFront();
  await page.$eval('#message', (m) => { m.textContent = ''; m.className = ''; });
  const runs = await page.evaluate(() => window.spritePage.editor.runs);
  await page.select('#size', String(size));
  await page.waitForFunction((n) => window.spritePage.editor.runs > n || document.getElementById('message').className === 'error',
                             {}, runs).catch(async (e) => {
    throw new Error(e.message + ': ' + await page.evaluate(() => document.getElementById('message').textContent +
                                                             ' / ' + document.getElementById('size').value));
  });
  await settled(page);
}

let returning = null;   // a page of A, under A's worker, that stays open
let noWorker = null;    // a page of A that the worker does not serve

await check('build A runs, its worker keeps both sizes, and no editor file is sent twice', async () => {
  served.length = 0;
  returning = await open();
  assert.equal(await version(returning.page), versionA);
  await returning.page.waitForFunction(() => navigator.serviceWorker.controller !== null &&
                                             String(window.spritePage.keptOffline) === '32,16');
  const sent = served.filter((r) => r.status === 200).map((r) => r.name);
  const twice = sent.filter((n, i) => sent.indexOf(n) !== i);
  assert.deepEqual(twice, [], 'sent twice: ' + sent.join(', '));
  onlyOf(buildA, returning.asked, 'the first visit');
  noWorker = await open(true);
});

await check('offline, a size that cannot be had is said, and the running editor goes on', async () => {
  await server.stop();
  try {
    await switchSize(noWorker.page, 16);
    const shown = await noWorker.page.evaluate(() => ({
      message: document.getElementById('message').textContent, size: window.spritePage.editor.size,
      chosen: document.getElementById('size').value, screen: window.spritePage.editor.status.screen }));
    assert.match(shown.message, /sprite16.*could not be had.*sprite32 goes on as it was/);
    assert.deepEqual([shown.size, shown.chosen, shown.screen], [32, '32', 'start']);
  } finally {
    await server.start();
  }
});

await check('build B in A\'s place: an open A page runs A\'s files in either size, or says A is gone', async () => {
  deploy(buildB);
  // Under A's worker, the other size comes from A's store.
  await switchSize(returning.page, 16);
  assert.equal(await returning.page.evaluate(() => window.spritePage.editor.size), 16);
  onlyOf(buildA, returning.asked, 'the A page under A\'s worker');
  // Served by the server alone, A's files are gone from it.
  await switchSize(noWorker.page, 16);
  const shown = await noWorker.page.evaluate(() => ({
    message: document.getElementById('message').textContent, size: window.spritePage.editor.size,
    chosen: document.getElementById('size').value }));
  assert.match(shown.message, /no longer on the server/, JSON.stringify(shown) + ' ' + noWorker.asked.join(' '));
  assert.deepEqual([shown.size, shown.chosen], [32, '32']);
  onlyOf(buildA, noWorker.asked, 'the A page without a worker');
  await Promise.all([noWorker.page.waitForNavigation(), noWorker.page.click('#message button')]);
  await ready(noWorker.page);
  assert.equal(await version(noWorker.page), versionB);
  await noWorker.page.close();
});

await check('a returning visitor on a no-cache server runs A whole, is offered B, and "Use it now" runs B alone', async () => {
  await returning.page.close();
  returning = await open();
  assert.equal(await version(returning.page), versionA);
  await returning.page.waitForFunction(() => /new version of the page is ready/.test(document.getElementById('message').textContent));
  onlyOf(buildA, returning.asked, 'the returning visit');
  // B's store holds B's bytes only.
  const kept = await returning.page.evaluate(async (store) => {
    const cache = await caches.open(store);
    const out = {};
    for (const request of await cache.keys())
      out[path(request.url)] = Array.from(new Uint8Array(await (await cache.match(request)).arrayBuffer()));
    function path(u) { return new URL(u).pathname.split('/').pop(); }
    return out;
  }, 'ostrovan-sprite-' + versionB);
  assert.ok(Object.keys(kept).length > 0, 'B\'s store is empty');
  for (const [name, bytes] of Object.entries(kept))
    assert.ok(Buffer.from(bytes).equals(fs.readFileSync(path.join(buildB, name))), name + ' in B\'s store is not B\'s');
  const before = returning.asked.length;
  await Promise.all([returning.page.waitForNavigation(), returning.page.click('#message button')]);
  await ready(returning.page);
  assert.equal(await version(returning.page), versionB);
  await switchSize(returning.page, 16);
  assert.equal(await returning.page.evaluate(() => window.spritePage.editor.size), 16);
  onlyOf(buildB, returning.asked.slice(before), 'the page after "Use it now"');
  const stores = await returning.page.evaluate(() => caches.keys());
  assert.deepEqual(stores, ['ostrovan-sprite-' + versionB]);
  await returning.page.close();
});

await browser.close();
await server.stop();
finish();
