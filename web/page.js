// The sprite editor's page: starts the editor on a file, hands files in and
// out through the browser (never over the network), keeps the work in the
// browser's storage after every change, and runs the level converter.
'use strict';
(() => {
  const params = new URLSearchParams(location.search);
  const size = params.get('size') === '16' ? 16 : 32;
  const ext = size === 32 ? '.D32' : '.D16';
  const record = size * size / 8;
  const header = size === 32 ? 128 : 0;
  const maxLength = header + 256 * record;
  const startKey = 'ostrovan-sprite-start';
  const $ = (id) => document.getElementById(id);
  // What the tests and the benchmarks look at.
  const state = window.spritePage = { ready: false, ended: null, firstFrame: null, autosaves: 0, storageError: null };

  let mod = null;
  let fileName = 'SPRITES' + ext;
  let fileStamp = null;
  let lastKept = null;
  let output = [];

  function say(text, isError) {
    $('message').textContent = text;
    $('message').className = isError ? 'error' : '';
  }

  function download(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function baseName(name) { return name.replace(/\.[^.]*$/, ''); }
  function sameBytes(a, b) { return a && b && a.length === b.length && a.every((v, i) => v === b[i]); }
  function toBase64(bytes) { let s = ''; bytes.forEach((b) => { s += String.fromCharCode(b); }); return btoa(s); }
  function fromBase64(text) { return Uint8Array.from(atob(text), (c) => c.charCodeAt(0)); }

  // --- the browser's storage ---
  function openStore() {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open('ostrovan-sprite', 1);
      req.onupgradeneeded = () => req.result.createObjectStore('work');
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }
  function storeRequest(mode, act) {
    return openStore().then((db) => new Promise((resolve, reject) => {
      const tx = db.transaction('work', mode);
      const req = act(tx.objectStore('work'));
      tx.oncomplete = () => { db.close(); resolve(req.result); };
      tx.onerror = tx.onabort = () => { db.close(); reject(tx.error || req.error); };
    }));
  }
  const readKept = () => storeRequest('readonly', (s) => s.get('last'));
  const keep = (work) => storeRequest('readwrite', (s) => s.put(work, 'last'));
  const forget = () => storeRequest('readwrite', (s) => s.delete('last'));

  function storageFailed(error) {
    state.storageError = String(error && error.name || error);
    say('Your work could not be kept in this browser\'s storage (' + state.storageError +
        '): use Save to keep a copy.', true);
  }

  // --- calls into the editor, made while it waits for input ---
  function withString(text, act) {
    const p = mod.allocateUTF8(text);
    try { return act(p); } finally { mod._free(p); }
  }
  function picturesNow() {
    const name = '/tmp/pictures' + ext;
    const error = withString(name, (p) => mod._page_write_pictures(p));
    if (error) throw new Error('the pictures could not be written (error ' + error + ')');
    return mod.FS.readFile(name);
  }
  function graphsheet(args) {
    output = [];
    const status = withString(args.join('\n'), (p) => mod._page_graphsheet(p));
    return { status, text: output.join('\n') };
  }
  function stampOf(name) {
    try { return mod.FS.stat(name).mtime.getTime(); } catch (e) { return null; }
  }

  // Work that was never handed out is not thrown away without a question:
  // the editor's title says modified while the pictures differ from its
  // file, and Save hands out the pictures without touching that file.
  let lastHandedOut = null;
  function mayDiscard() {
    if (!mod || state.ended !== null || !/ - modified( |$)/.test(document.title)) return true;
    try {
      if (sameBytes(picturesNow(), lastHandedOut)) return true;
    } catch (e) { /* unreadable pictures are asked about as well */ }
    return window.confirm(fileName + ' has changes that were never saved. Throw them away?');
  }

  // What the editor itself wrote to its file goes out as a download.
  function handOverSave() {
    const stamp = stampOf(fileName);
    if (stamp !== null && stamp !== fileStamp) {
      fileStamp = stamp;
      download(fileName, mod.FS.readFile(fileName));
      say('Saved ' + fileName + ' (a download).');
    }
  }

  // After every change the editor waits for input: keep the work, and hand
  // over what the editor itself saved as a download.
  let pending = false;
  function afterWait() {
    pending = false;
    if (!mod || state.ended !== null) return;
    // The editor has shown its screen and sleeps until input comes.
    if (state.firstFrame === null) state.firstFrame = performance.now();
    state.ready = true;
    if (state.onScreen) state.onScreen();
    handOverSave();
    let bytes;
    try { bytes = picturesNow(); } catch (e) { say(e.message, true); return; }
    if (sameBytes(bytes, lastKept)) return;
    lastKept = bytes;
    keep({ size, name: fileName, bytes }).then(() => {
      state.autosaves++;
      if (state.storageError) { state.storageError = null; say(''); }
    }, storageFailed);
  }

  function startEditor(name, bytes) {
    fileName = name;
    const factory = size === 32 ? window.createSprite32 : window.createSprite16;
    const module = {
      canvas: $('canvas'),
      arguments: [name],
      // A clear screen (the console's escape sequence) clears what is shown.
      print: (text) => {
        const clear = text.lastIndexOf('\x1b[2J\x1b[H');
        if (clear >= 0) { output = []; text = text.slice(clear + 7); }
        output.push(text);
        console.log(text);
      },
      printErr: (text) => { output.push(text); console.log(text); },
      preRun: [() => {
        module.FS.mkdir('/level');
        if (bytes) module.FS.writeFile(name, bytes);
      }],
      onEditorWait: () => {
        if (!pending) { pending = true; setTimeout(afterWait, 0); }
      },
      onEditorEnd: (status) => {
        handOverSave();
        state.ended = status;
        say('The editor has ended. New or Open starts it again.');
        if (state.onScreen) state.onScreen();
      },
    };
    mod = state.module = module;
    factory(module).then(() => { fileStamp = stampOf(name); });
    document.title = size === 32 ? 'sprite32' : 'sprite16';
  }

  // Starts afresh on the next load with a file (or none).
  function restartWith(name, bytes, toSize) {
    sessionStorage.setItem(startKey, JSON.stringify({ name, data: bytes ? toBase64(bytes) : null }));
    const url = new URL(location.href);
    url.searchParams.set('size', String(toSize || size));
    location.replace(url.href);
  }

  // --- files in ---
  function graphFileProblem(name, bytes) {
    if (bytes.length === 0) return name + ' is empty.';
    if (bytes.length > maxLength || (bytes.length - header) % record !== 0 || bytes.length < header + record)
      return name + ' is not a graph file for sprite' + size + ': ' + bytes.length + ' bytes is a wrong size.';
    for (let i = 0; i < header; ++i)
      if (bytes[i] !== 0) return name + ' is not a graph file for sprite' + size + ': its header is not empty.';
    return null;
  }
  function isPng(bytes) {
    return bytes.length >= 8 && [137, 80, 78, 71, 13, 10, 26, 10].every((v, i) => bytes[i] === v);
  }
  function openFile(file) {
    file.arrayBuffer().then((buffer) => {
      const bytes = new Uint8Array(buffer);
      if (isPng(bytes)) {
        if (!mod || !mod._page_graphsheet) { say('The editor is not ready yet.', true); return; }
        mod.FS.writeFile('/tmp/in.png', bytes);
        const run = graphsheet(['import', '/tmp/in.png', '/tmp/in' + ext, '--size', String(size)]);
        if (run.status !== 0) { say(file.name + ': ' + run.text, true); return; }
        if (!mayDiscard()) return;
        restartWith(baseName(file.name) + ext, mod.FS.readFile('/tmp/in' + ext));
        return;
      }
      const problem = graphFileProblem(file.name, bytes);
      if (problem) { say(problem + ' Your work is as it was.', true); return; }
      if (!mayDiscard()) return;
      restartWith(file.name, bytes);
    }, (e) => say(file.name + ' could not be read: ' + e, true));
  }

  // --- the level converter ---
  function convertLevel(file) {
    if (!mod || !mod._page_zambril) { say('The editor is not ready yet.', true); return; }
    file.arrayBuffer().then((buffer) => {
      const dir = '/level';
      for (const old of mod.FS.readdir(dir)) if (old !== '.' && old !== '..') mod.FS.unlink(dir + '/' + old);
      mod.FS.writeFile(dir + '/' + file.name, new Uint8Array(buffer));
      output = [];
      const status = withString(dir, (d) => withString(file.name, (n) => mod._page_zambril(d, n)));
      const made = mod.FS.readdir(dir).filter((n) => n !== file.name && /\.lvl$/i.test(n));
      $('level-output').textContent = output.join('\n') + (status ? '\n(exit status ' + status + ')' : '');
      for (const name of made) download(name, mod.FS.readFile(dir + '/' + name));
    });
  }

  // A file handed over by the system (an installed page's file handler).
  state.openFile = openFile;

  // --- the buttons ---
  $('size').value = String(size);
  $('size').onchange = () => {
    if (mayDiscard()) restartWith(null, null, Number($('size').value));
    else $('size').value = String(size);
  };
  $('new').onclick = () => { if (mayDiscard()) restartWith(null, null); };
  $('open').onclick = () => $('open-file').click();
  $('open-file').onchange = () => {
    const file = $('open-file').files[0];
    $('open-file').value = '';
    if (file) openFile(file);
  };
  $('save').onclick = () => {
    if (!mod || state.ended !== null) { say('Nothing to save: the editor has ended.', true); return; }
    lastHandedOut = picturesNow();
    download(fileName, lastHandedOut);
    say('Saved ' + fileName + ' (a download).');
  };
  $('export').onclick = () => {
    if (!mod || state.ended !== null) { say('Nothing to export: the editor has ended.', true); return; }
    mod.FS.writeFile('/tmp/export' + ext, picturesNow());
    const run = graphsheet(['export', '/tmp/export' + ext, '/tmp/export.png', '--size', String(size)]);
    if (run.status !== 0) { say(run.text, true); return; }
    download(baseName(fileName) + '.png', mod.FS.readFile('/tmp/export.png'), 'image/png');
    say(run.text);
  };
  $('level-file').onchange = () => { if ($('level-file').files[0]) convertLevel($('level-file').files[0]); };
  $('canvas').addEventListener('mousedown', () => $('canvas').focus());
  $('canvas').addEventListener('contextmenu', (e) => e.preventDefault());
  for (const [zone, act] of [[$('drop'), openFile], [$('level'), convertLevel]]) {
    zone.addEventListener('dragover', (e) => { e.preventDefault(); zone.classList.add('dragging'); });
    zone.addEventListener('dragleave', () => zone.classList.remove('dragging'));
    zone.addEventListener('drop', (e) => {
      e.preventDefault();
      zone.classList.remove('dragging');
      if (e.dataTransfer.files[0]) act(e.dataTransfer.files[0]);
    });
  }

  // --- start: a file asked for, the work kept from an earlier visit, or new ---
  function begin() {
    const asked = sessionStorage.getItem(startKey);
    sessionStorage.removeItem(startKey);
    if (asked) {
      const start = JSON.parse(asked);
      startEditor(start.name || 'SPRITES' + ext, start.data ? fromBase64(start.data) : null);
      return;
    }
    readKept().then((kept) => {
      if (!kept) { startEditor('SPRITES' + ext, null); return; }
      $('restore-name').textContent = kept.name + ' (sprite' + kept.size + ')';
      $('restore').hidden = false;
      $('restore-yes').onclick = () => restartWith(kept.name, kept.bytes, kept.size);
      $('restore-no').onclick = () => {
        $('restore').hidden = true;
        forget().catch(storageFailed);
        startEditor('SPRITES' + ext, null);
      };
    }, (e) => { storageFailed(e); startEditor('SPRITES' + ext, null); });
  }
  const script = document.createElement('script');
  script.src = 'sprite' + size + '.js';
  script.onload = begin;
  script.onerror = () => say('sprite' + size + '.js could not be loaded.', true);
  document.body.appendChild(script);
})();
