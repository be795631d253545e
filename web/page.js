// The sprite editor's page: starts the editor at once, hands files in and
// out through the browser (never over the network), saves back into the file
// it opened where the browser lets it, keeps each tab's unsaved work in the
// browser's storage after every change, and runs the level converter.
// What a file holds is the module's business, never this page's.
import { fileOpen, fileSave } from 'browser-fs-access';
import { prepareEditor } from './page_editor.js';
import { forgetWork, keepWork, keptWorks, readWork, tabId } from './page_works.js';

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);
const fileTypes = ['.d32', '.d16', '.png'];

// What the tests, the benchmarks and the page's other scripts look at and
// call: the state, and the editor running now.
const state = window.spritePage = {
  ready: false, ended: null, firstFrame: null, autosaves: 0, storageError: null, starts: 0, listed: false,
  editor: () => editor,
  // The running editor's module, for the key bar and touch.
  get module() { return editor ? editor.module : null; },
  unsaved: () => Boolean(editor && editor.unsaved()),
};

let editor = null;
let size = params.get('size') === '16' ? 16 : 32;
let handle = null;        // the file the work was opened from, to save back into
let myId = null;          // this tab's key in the storage
let lastKept = null;      // the work as last kept, so that only changes are written
let forgetAfterKeep = null;  // a restored work's old entry, now this tab's
let handedStamp = null;   // the editor's own file as last handed out

function say(text, kind) {
  $('message').textContent = text;
  $('message').className = kind || '';
}
const ext = (s) => '.D' + s;
const baseName = (name) => name.replace(/\.[^.]*$/, '');
// The editor a file's name asks for: 32 or 16 from .D32/.D16 (a sheet's
// NAME.D16.png as well), in any letter case; null when it names none.
function sizeOfName(name) {
  const m = /\.d(32|16)(\.png)?$/i.exec(name);
  return m ? Number(m[1]) : null;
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

function storageFailed(error) {
  state.storageError = String((error && error.name) || error);
  say('Your work could not be kept in this browser\'s storage (' + state.storageError +
      '): use Save to keep a copy.', 'error');
}

// --- keeping the work ---
function sameBytes(a, b) { return a && b && a.length === b.length && a.every((v, i) => v === b[i]); }

function forgetKept() {
  if (lastKept && myId) forgetWork(myId).catch(storageFailed);
  lastKept = null;
}

function keepNow() {
  if (!editor || editor.ended !== null || !myId) return;
  if (!editor.unsaved()) {
    forgetKept();
    // A restored work saved before it was ever kept here: its old entry goes.
    if (forgetAfterKeep) { forgetWork(forgetAfterKeep).catch(storageFailed); forgetAfterKeep = null; }
    return;
  }
  const bytes = editor.work();
  if (sameBytes(bytes, lastKept)) return;
  lastKept = bytes;
  keepWork(myId, { size, name: editor.name, time: Date.now(), bytes }).then(() => {
    state.autosaves++;
    if (state.storageError) { state.storageError = null; say(''); }
    if (forgetAfterKeep) { const old = forgetAfterKeep; forgetAfterKeep = null; return forgetWork(old); }
    return null;
  }).catch(storageFailed);
}

// --- saving ---
// Hands the saved bytes out: back into the opened file where there is one
// (or into a new one for Save as), as a download elsewhere. Settles once the
// bytes are written, with where they went; a picker cancelled or a write
// refused rejects, and nothing counts as saved.
async function handOut(name, bytes, saveAs) {
  if (!handle && !saveAs) {
    download(name, bytes);
    return ' (a download)';
  }
  const blob = new Blob([bytes], { type: 'application/octet-stream' });
  handle = await fileSave(blob, { fileName: name, extensions: [ext(size).toLowerCase()] }, saveAs ? null : handle);
  return handle ? '' : ' (a download)';
}

// Says what a save wrote and, in the title's words, what it left out: then
// as a warning rather than "Saved".
function saySaved(name, where, leftOut) {
  if (leftOut) say('Saved ' + name + where + ', but not all of it: ' + leftOut + '.', 'warning');
  else say('Saved ' + name + where + '.');
}

function failSave(name, e) {
  if (e && e.name === 'AbortError') return;
  say(name + ' was not saved: ' + (e.message || e), 'error');
}

// Save and Save as: the editor counts the pictures saved only once they are
// written where the user chose.
async function saveWork(saveAs) {
  const ed = editor;
  const name = ed.name;
  const leftOut = ed.leftOut();
  const { bytes, number } = ed.save();
  const where = await handOut(name, bytes, saveAs);
  if (ed !== editor) return;
  ed.noteSaved(number);
  saySaved(name, where, leftOut);
  keepNow();
}

// What the editor itself wrote to its file (key S, or Yes at the save
// question) goes out as Save does; the promise of that, or null when it
// wrote nothing new.
function handOverEditorSave() {
  const stamp = editor.fileStamp();
  if (stamp === null || stamp === handedStamp) return null;
  handedStamp = stamp;
  const ed = editor;
  const name = ed.name;
  const leftOut = ed.leftOut();
  return handOut(name, ed.fileBytes(), false).then((where) => {
    if (ed !== editor) return;
    ed.noteFile();
    saySaved(name, where, leftOut);
    // Yes at the save question ends the editor only once the file holds
    // every picture: the kept copy has done its work then.
    if (ed.ended !== null && !leftOut) forgetKept();
    keepNow();
  }, (e) => {
    if (ed !== editor) return;
    // Not in the user's file: the pictures count as unsaved again.
    ed.saveLost();
    failSave(name, e);
    keepNow();
  });
}

// The editor's end is said after what its last save wrote, never in place
// of a warning: that says which pictures the file does not hold.
function sayEnded() {
  const ended = 'The editor has ended. New or Open starts it again.';
  const shown = $('message');
  if (/^(warning|error)$/.test(shown.className) && shown.textContent) say(shown.textContent + ' ' + ended, shown.className);
  else say(ended);
}

// --- the editor ---
const hooks = {
  onWait(ed) {
    if (ed !== editor) return;
    state.ready = true;
    if (state.onScreen) state.onScreen();
    // A save of the editor's own keeps the work kept until it is written.
    if (handOverEditorSave()) return;
    try { keepNow(); } catch (e) { say(e.message, 'error'); }
  },
  onShown(ed) {
    if (ed === editor && state.firstFrame === null) state.firstFrame = performance.now();
  },
  onEnd(ed, status) {
    if (ed !== editor) return;
    const saving = handOverEditorSave();
    state.ended = status;
    if (saving) saving.then(sayEnded); else sayEnded();
    if (state.onScreen) state.onScreen();
  },
};

// Work that was never saved is not thrown away without a question.
function mayDiscard() {
  if (!state.unsaved()) return true;
  return window.confirm(editor.name + ' has changes that were never saved. Throw them away?');
}

function focusCanvas(canvas) {
  canvas.addEventListener('mousedown', () => canvas.focus());
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
}

// Puts a prepared editor in place of the running one and starts it.
function switchTo(next, name, fromWork, fileHandle) {
  const old = editor;
  if (old) old.retire();
  next.canvas.id = 'canvas';
  next.canvas.setAttribute('role', 'application');
  next.canvas.setAttribute('aria-label', 'Sprite editor picture');
  next.canvas.setAttribute('aria-describedby', 'keys');
  $('drop').prepend(next.canvas);
  focusCanvas(next.canvas);
  editor = next;
  size = next.size;
  handle = fileHandle || null;
  // The work given up was kept: it goes with it.
  forgetKept();
  state.ready = false;
  state.ended = null;
  state.starts++;
  $('size').value = String(size);
  const url = new URL(location.href);
  url.searchParams.set('size', String(size));
  history.replaceState(null, '', url.href);
  next.start(name, fromWork);
  next.noteFile();
  handedStamp = next.fileStamp();
}

async function startNew(toSize) {
  const next = await prepareEditor(toSize, hooks);
  switchTo(next, 'SPRITES' + ext(toSize), false, null);
}

// --- files in ---
async function openFile(file, fileHandle) {
  const toSize = sizeOfName(file.name) || size;
  const bytes = new Uint8Array(await file.arrayBuffer());
  const next = await prepareEditor(toSize, hooks);
  const taken = next.take(file.name, bytes);
  if (taken.problem !== undefined) {
    next.retire();
    say(taken.problem + ' Your work is as it was.', 'error');
    return;
  }
  if (!mayDiscard()) { next.retire(); return; }
  // A sheet opens as a new graph file: it is saved as a download.
  switchTo(next, taken.name, false, taken.name === file.name ? fileHandle : null);
  say('');
}
// A file handed over by the system (an installed page's file handler).
state.openFile = (file, fileHandle) => openFile(file, fileHandle || null).catch((e) => openFailed(file.name, e));
function openFailed(name, e) {
  if (e && e.name === 'AbortError') return;
  say(name + ' could not be opened: ' + (e.message || e), 'error');
}

// --- kept works from earlier visits ---
function showKept(works) {
  const list = $('restore-list');
  list.textContent = '';
  for (const work of works) {
    const item = document.createElement('li');
    const label = document.createElement('span');
    label.className = 'restore-name';
    label.textContent = work.name + ' (sprite' + work.size + '), kept ' + new Date(work.time).toLocaleString();
    const restore = document.createElement('button');
    restore.type = 'button';
    restore.className = 'restore-yes';
    restore.textContent = 'Restore';
    restore.onclick = () => restoreWork(work).catch((e) => say(work.name + ' could not be restored: ' + e.message, 'error'));
    const discard = document.createElement('button');
    discard.type = 'button';
    discard.className = 'restore-no';
    discard.textContent = 'Discard';
    discard.onclick = () => {
      forgetWork(work.id).catch(storageFailed);
      item.remove();
      if (!list.children.length) $('restore').hidden = true;
    };
    item.append(label, ' ', restore, ' ', discard);
    list.append(item);
  }
  $('restore').hidden = works.length === 0;
}

async function restoreWork(work) {
  const kept = await readWork(work.id);
  if (!kept) throw new Error('it is no longer kept');
  const next = await prepareEditor(kept.size, hooks);
  if (!next.takeWork(kept.bytes)) { next.retire(); throw new Error('it was kept by another version of this page'); }
  if (!mayDiscard()) { next.retire(); return; }
  switchTo(next, kept.name, true, null);
  if (work.id !== myId) forgetAfterKeep = work.id;
  showKept((await keptWorks(myId)).filter((w) => w.id !== work.id && w.id !== myId));
  say('Restored ' + kept.name + '.');
}

// --- the buttons ---
$('size').value = String(size);
$('size').onchange = () => {
  const to = Number($('size').value);
  if (mayDiscard()) startNew(to);
  else $('size').value = String(size);
};
$('new').onclick = () => { if (mayDiscard()) startNew(size); };
$('open').onclick = () => {
  fileOpen({ extensions: fileTypes, description: 'Graph files and PNG sheets' })
    .then((file) => openFile(file, file.handle).catch((e) => openFailed(file.name, e)), (e) => openFailed('The file', e));
};
$('open-file').onchange = () => {
  const file = $('open-file').files[0];
  $('open-file').value = '';
  if (file) openFile(file, null).catch((e) => openFailed(file.name, e));
};
for (const [button, saveAs] of [['save', false], ['save-as', true]]) {
  $(button).onclick = () => {
    if (!editor || editor.ended !== null) { say('Nothing to save: the editor has ended.', 'error'); return; }
    const name = editor.name;
    saveWork(saveAs).catch((e) => failSave(name, e));
  };
}
$('export').onclick = () => {
  if (!editor || editor.ended !== null) { say('Nothing to export: the editor has ended.', 'error'); return; }
  const sheet = baseName(editor.name) + '.png';
  const run = editor.exportSheet(sheet);
  if (run.problem !== undefined) { say(run.problem, 'error'); return; }
  download(sheet, run.bytes, 'image/png');
  say(run.text);
};
$('level-file').onchange = () => {
  const file = $('level-file').files[0];
  if (file) convertLevel(file);
};
function convertLevel(file) {
  if (!editor) { say('The editor is not ready yet.', 'error'); return; }
  file.arrayBuffer().then((buffer) => {
    const run = editor.convertLevel(file.name, new Uint8Array(buffer));
    $('level-output').textContent = run.text + (run.status ? '\n(exit status ' + run.status + ')' : '');
    for (const made of run.made) download(made.name, made.bytes);
  });
}
for (const [zone, act] of [[$('drop'), (f) => openFile(f, null).catch((e) => openFailed(f.name, e))],
                           [$('level'), convertLevel]]) {
  zone.addEventListener('dragover', (e) => { e.preventDefault(); zone.classList.add('dragging'); });
  zone.addEventListener('dragleave', () => zone.classList.remove('dragging'));
  zone.addEventListener('drop', (e) => {
    e.preventDefault();
    zone.classList.remove('dragging');
    if (e.dataTransfer.files[0]) act(e.dataTransfer.files[0]);
  });
}
// Leaving with unsaved pictures asks; with everything saved, nothing does.
window.addEventListener('beforeunload', (e) => {
  if (!state.unsaved()) return;
  keepNow();
  e.preventDefault();
  e.returnValue = '';
});

// --- start: the editor at once; once it waits, the works other visits left
// (the browser's storage is not opened while the editor starts) ---
async function begin() {
  await startNew(size).catch((e) => say(e.message, 'error'));
  try {
    myId = await tabId();
    showKept(await keptWorks(myId));
  } catch (e) {
    storageFailed(e);
  }
  state.listed = true;
}
begin();
