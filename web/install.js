// The page as an installed app: its service worker keeps every file of one
// build for use with no network (both editors, the other size once the page
// is idle), the page says when a newer build is ready, and graph files the
// system hands over (an installed page's file handler) open as Open would
// open them.
import { Editor } from './editor.js';
import { offer, say } from './message.js';
import { openHandedFile, pageBegun } from './page.js';
import { testHooks } from './test_hooks.js';

const whenIdle = (act) => (window.requestIdleCallback ? requestIdleCallback(act, { timeout: 2000 }) : setTimeout(act, 0));

// The sizes kept for visits with no network: the one running at once, then,
// once the page is idle, the other.
async function keepEditors() {
  const ready = await navigator.serviceWorker.ready;
  const running = Editor.size || 32;
  ready.active.postMessage({ keep: [running] });
  whenIdle(() => ready.active.postMessage({ keep: [32, 16] }));
}

function register() {
  // Beside the page, so its scope is the page's folder wherever that is.
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then((registration) => {
    keepEditors();
    const offerUpdate = (worker) => {
      testHooks.updateReady = true;
      say('A new version of the page is ready. ');
      offer('Use it now', () => worker.postMessage('take over'));
    };
    // A worker waiting behind the one in charge is a newer build, ready once
    // it has kept all its files.
    const watch = (worker) => worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) offerUpdate(worker);
    });
    if (registration.waiting && navigator.serviceWorker.controller) offerUpdate(registration.waiting);
    else if (registration.installing) watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
  }, (e) => { testHooks.serviceWorkerError = String(e); });
}

// Once the editor's first picture is painted (or the page has begun
// without one), the page loaded and the browser idle: a first visit's
// worker then keeps the page's files without slowing the editor's start.
const started = new Promise((resolve) => {
  Editor.addEventListener('frame', resolve, { once: true });
  pageBegun.then(() => { if (!Editor.running) resolve(); });
});
const loaded = new Promise((resolve) => {
  if (document.readyState === 'complete') resolve();
  else window.addEventListener('load', resolve, { once: true });
});

if ('serviceWorker' in navigator) {
  Promise.all([started, loaded]).then(() => whenIdle(register));
  navigator.serviceWorker.addEventListener('message', (event) => {
    if (event.data && event.data.kept) testHooks.keptOffline = event.data.kept;
  });
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    // Only when the user asked for the new build: the first visit's worker
    // taking charge changes nothing on the page.
    if (!testHooks.updateReady || reloading) return;
    reloading = true;
    location.reload();
  });
}

if ('launchQueue' in window) {
  window.launchQueue.setConsumer((params) => {
    const handle = params.files && params.files[0];
    if (!handle) return;
    handle.getFile().then((file) => pageBegun.then(() => openHandedFile(file, handle)),
                          (e) => say(String(e), 'error'));
  });
}
