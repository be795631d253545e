// The page as an installed app: its service worker keeps every file of one
// build for use with no network, the page says when a newer build is ready,
// and graph files the system hands over (an installed page's file handler)
// open as Open would open them.
'use strict';
(() => {
  const page = window.spritePage;
  const message = document.getElementById('message');

  // Once the page has loaded (the editor's script with it) and the browser
  // is idle, the editor's first picture painted: a first visit's worker then
  // fetches the files it keeps without slowing the editor's start.
  const whenIdle = (act) => (window.requestIdleCallback ? requestIdleCallback(act, { timeout: 2000 }) : setTimeout(act, 0));
  const register = () => {
    // Beside the page, so its scope is the page's folder wherever that is.
    navigator.serviceWorker.register('sw.js').then((registration) => {
      // The editor this page runs is kept for visits with no network.
      navigator.serviceWorker.ready.then((ready) => {
        const size = new URLSearchParams(location.search).get('size') === '16' ? 16 : 32;
        ready.active.postMessage({ keep: ['sprite' + size + '.js', 'sprite' + size + '.wasm'] });
      });
      const offer = (worker) => {
        page.updateReady = true;
        message.className = '';
        message.textContent = 'A new version of the page is ready. ';
        const use = document.createElement('button');
        use.type = 'button';
        use.textContent = 'Use it now';
        use.onclick = () => worker.postMessage('take over');
        message.appendChild(use);
      };
      // A worker waiting behind the one in charge is a newer build, ready
      // once it has kept all its files.
      const watch = (worker) => worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
      });
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      else if (registration.installing) watch(registration.installing);
      registration.addEventListener('updatefound', () => watch(registration.installing));
    }, (e) => { page.serviceWorkerError = String(e); });
  };
  if ('serviceWorker' in navigator) {
    if (document.readyState === 'complete') whenIdle(register);
    else window.addEventListener('load', () => whenIdle(register));
    navigator.serviceWorker.addEventListener('message', (event) => {
      if (event.data && event.data.kept) page.keptOffline = event.data.kept;
    });
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      // Only when the user asked for the new build: the first visit's worker
      // taking charge changes nothing on the page.
      if (!page.updateReady || reloading) return;
      reloading = true;
      location.reload();
    });
  }

  // Calls `act` once the page has begun: the editor waits for input, or the
  // page offers back earlier work. Before that the page is still choosing
  // what to start with, and a file opened then would be lost.
  function whenBegun(act) {
    const restore = document.getElementById('restore');
    const begun = () => page.ready || !restore.hidden || page.ended !== null;
    if (begun()) { act(); return; }
    let done = false;
    const once = () => {
      if (done || !begun()) return;
      done = true;
      watcher.disconnect();
      act();
    };
    const watcher = new MutationObserver(once);
    watcher.observe(restore, { attributes: true });
    const previous = page.onScreen;
    page.onScreen = () => { if (previous) previous(); once(); };
  }

  if ('launchQueue' in window) {
    window.launchQueue.setConsumer((params) => {
      const handle = params.files && params.files[0];
      if (!handle) return;
      handle.getFile().then((file) => whenBegun(() => page.openFile(file, handle)),
                            (e) => { message.className = 'error'; message.textContent = String(e); });
    });
  }
})();
