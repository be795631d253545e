// The sprite editor's page: starts the editor at once, hands files in and
// out through the browser (never over the network), saves back into the file
// it opened where the browser lets it, keeps each tab's unsaved work in the
// browser's storage whenever the editor's work changes, and runs the level
// converter. What a file holds is the module's business, never this page's;
// what the editor shows, it says itself (editor.js).
import { fileOpen, fileSave, supported as pickerSupported } from 'browser-fs-access';
import { Editor, EditorError } from './editor.js';
import { forgetWork, keepWork, keptWorks, readWork, tabId } from './page_works.js';
import { offer, say } from './message.js';
import { testHooks } from './test_hooks.js';

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);
const fileTypes = ['.d32', '.d16', '.png'];

let size = params.get('size') === '16' ? 16 : 32;  // the size chosen, running once started
let handle = null;        // the file the work was opened from, to save back into
let myId = null;          // this tab's key in the storage
let kept = false;         // this tab's work is in the storage
let keptChanges = null;   // the editor's count of changes when the work was last kept
let forgetAfterKeep = null;  // a restored work's old entry, now this tab's
let handedStamp = null;   // the editor's own file as last handed out
let busy = null;          // a start under way: no other begins meanwhile

const ext = (s) => '.D' + s;
const baseName = (name) => name.replace(/\.[^.]*$/, '');
// The editor a file's name asks for: 32 or 16 from .D32/.D16 (a sheet's
// NAME.D16.png as well), in any letter case; null when it names none.
function sizeOfName(name) {
  const m = /\.d(32|16)(\.png)?$/i.exec(name);
  return m ? Number(m[1]) : null;
}
const textOf = (e) => (e && e.message) || String(e);

// Asks for a graph file's name, `suggested` offered: null when the user
// cancels or gives a name no file can have (then the page says why). A name
// without an extension gets the one of the editor `forSize`.
function askName(question, suggested, forSize) {
  const answer = window.prompt(question, suggested);
  if (answer === null) return null;
  let name = answer.trim();
  if (!name || name === '.' || name === '..' || /[\\/\x00-\x1f]/.test(name) || name.length > 255) {
    say('"' + answer + '" cannot be a file\'s name: nothing was done.', 'error');
    return null;
  }
  if (!/\.[^.]+$/.test(name)) name += ext(forSize);
  return name;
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
  testHooks.storageError = String((error && error.name) || error);
  say('Your work could not be kept in this browser\'s storage (' + testHooks.storageError +
      '): use Save to keep a copy.', 'error');
}

// --- where the user is: the editor's own words for the file, the graph and
// whether it is saved, and the graphs a save now leaves out ---
function showStatus() {
  const status = Editor.status;
  if (!Editor.running || !status || status.screen === 'ended') {
    $('status').textContent = Editor.name ? Editor.name + ': the editor has ended.' : '';
    $('status-warning').textContent = '';
    return;
  }
  $('status').textContent = Editor.statusLine();
  $('status-warning').textContent = status.leftOut;
}

// --- keeping the work: only when the editor's own count of changes moved ---
function forgetKept() {
  if (kept && myId) forgetWork(myId).catch(storageFailed);
  kept = false;
}

function keepNow() {
  const status = Editor.status;
  if (!Editor.running || !myId || !status) return;
  if (!status.modified) {
    forgetKept();
    // A restored work saved before it was ever kept here: its old entry goes.
    if (forgetAfterKeep) { forgetWork(forgetAfterKeep).catch(storageFailed); forgetAfterKeep = null; }
    keptChanges = status.changes;
    return;
  }
  if (status.changes === keptChanges) return;
  keptChanges = status.changes;
  let bytes;
  try { bytes = Editor.work(); } catch (e) { say(textOf(e), 'error'); return; }
  kept = true;
  keepWork(myId, { size: Editor.size, name: Editor.name, time: Date.now(), bytes }).then(() => {
    testHooks.autosaves++;
    if (testHooks.storageError) { testHooks.storageError = null; say(''); }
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
  handle = await fileSave(blob, { fileName: name, extensions: [ext(Editor.size).toLowerCase()] }, saveAs ? null : handle);
  return handle ? '' : ' (a download)';
}

// Says what a save wrote and, in the title's words, what it left out: then
// as a warning rather than "Saved".
function saySaved(name, where, leftOut) {
  if (leftOut) say('Saved ' + name + where + ', but not all of it: ' + leftOut + '.', 'warning');
  else say('Saved ' + name + where + '.');
}

// The work under a new name: the editor's own saves, its title, the status
// line and the page's messages name it from now on.
function renameWork(name) {
  Editor.rename(name);
  handedStamp = Editor.fileStamp();
}

function failSave(name, e) {
  if (e && e.name === 'AbortError') return;
  say(name + ' was not saved: ' + textOf(e), 'error');
}

// Save and Save as: the editor counts the pictures saved only once they are
// written where the user chose.
async function saveWork(saveAs) {
  const run = Editor.runs;
  let name = Editor.name;
  const leftOut = Editor.status.leftOut;
  const { bytes, number } = Editor.save();
  const where = await handOut(name, bytes, saveAs);
  if (run !== Editor.runs) return;
  // The file the user chose in the browser's own picker names the work.
  if (saveAs && handle && handle.name && handle.name !== name) {
    renameWork(handle.name);
    name = handle.name;
  }
  Editor.noteSaved(number);
  saySaved(name, where, leftOut);
  keepNow();
}

// What the editor itself wrote to its file (key S, or Yes at the save
// question) goes out as Save does; the promise of that, or null when it
// wrote nothing new.
function handOverEditorSave() {
  const stamp = Editor.fileStamp();
  if (stamp === null || stamp === handedStamp) return null;
  handedStamp = stamp;
  const run = Editor.runs;
  const name = Editor.name;
  const leftOut = Editor.status ? Editor.status.leftOut : '';
  return handOut(name, Editor.fileBytes(), false).then((where) => {
    if (run !== Editor.runs) return;
    Editor.noteFile();
    saySaved(name, where, leftOut);
    // Yes at the save question ends the editor only once the file holds
    // every picture: the kept copy has done its work then.
    if (!Editor.running && !leftOut) forgetKept();
    keepNow();
  }, (e) => {
    if (run !== Editor.runs) return;
    // Not in the user's file: the pictures count as unsaved again.
    Editor.saveLost();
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

// --- the editor's events ---
Editor.addEventListener('status', (e) => {
  const status = e.detail;
  showStatus();
  if (status.screen === 'ended' || status.changes === keptChanges) return;
  // A save of the editor's own keeps the work kept until it is written.
  if (handOverEditorSave()) return;
  keepNow();
});
Editor.addEventListener('frame', () => {
  if (testHooks.firstFrame === null) testHooks.firstFrame = performance.now();
});
Editor.addEventListener('ended', (e) => {
  showStatus();
  if (e.detail.byPage) return;
  const saving = handOverEditorSave();
  if (saving) saving.then(sayEnded); else sayEnded();
});
Editor.addEventListener('started', () => {
  // The file the run opens is no save of the editor's.
  handedStamp = Editor.fileStamp();
  const canvas = Editor.canvas;
  for (const old of document.querySelectorAll('#view canvas')) if (old !== canvas) old.remove();
  if (!canvas.isConnected) {
    canvas.id = 'canvas';
    canvas.setAttribute('role', 'application');
    canvas.setAttribute('aria-label', 'Sprite editor picture');
    canvas.setAttribute('aria-describedby', 'keys');
    canvas.addEventListener('mousedown', () => canvas.focus());
    canvas.addEventListener('contextmenu', (ev) => ev.preventDefault());
    $('view').prepend(canvas);
  }
});

// Work that was never saved is not thrown away without a question.
function mayDiscard() {
  if (!Editor.unsaved()) return true;
  return window.confirm(Editor.name + ' has changes that were never saved. Throw them away?');
}

// The selector shows what runs.
function showSize() {
  $('size').value = String(size);
}

// Starts the editor of `toSize` on a file, a kept work or nothing (New), in
// place of the running one, once the user agrees to lose unsaved work. The
// running editor stays as it was when the next cannot be had (no network,
// or this build gone from the server) or does not take the file.
async function startEditor(toSize, what = {}, { fileHandle = null, asked = false } = {}) {
  if (busy) return false;
  busy = true;
  try {
    const name = what.name || 'SPRITES' + ext(toSize);
    const next = await Editor.prepare(toSize, { ...what, name });
    if (!asked && !mayDiscard()) { next.cancel(); return false; }
    // The work given up was kept: it goes with it.
    forgetKept();
    keptChanges = null;
    forgetAfterKeep = null;
    size = toSize;
    // A sheet opens as a new graph file: it is saved as a download.
    handle = fileHandle && next.name === what.name ? fileHandle : null;
    testHooks.starts++;
    const url = new URL(location.href);
    url.searchParams.set('size', String(size));
    history.replaceState(null, '', url.href);
    await next.begin();
    return true;
  } catch (e) {
    if (e instanceof EditorError && e.kind === 'refused') throw e;
    unavailable(toSize, e);
    return false;
  } finally {
    busy = false;
    showSize();
  }
}

// The editor of `toSize` could not be had: the running one goes on.
function unavailable(toSize, e) {
  const running = Editor.running ? ' sprite' + Editor.size + ' goes on as it was.' : '';
  if (e && e.kind === 'gone') {
    say('This version of the page is no longer on the server, so sprite' + toSize + ' cannot start.' + running + ' ', 'error');
    offer('Load the new version', () => { if (mayDiscard()) location.reload(); });
  } else {
    say(textOf(e) + '.' + running, 'error');
  }
}

// --- files in ---
async function openFile(file, fileHandle) {
  const toSize = sizeOfName(file.name) || size;
  const bytes = new Uint8Array(await file.arrayBuffer());
  try {
    if (await startEditor(toSize, { name: file.name, bytes }, { fileHandle })) say('');
  } catch (e) {
    say(textOf(e) + ' Your work is as it was.', 'error');
  }
}
function openFailed(name, e) {
  if (e && e.name === 'AbortError') return;
  say(name + ' could not be opened: ' + textOf(e), 'error');
}
// A file handed over by the system (an installed page's file handler).
export const openHandedFile = (file, fileHandle) =>
  openFile(file, fileHandle || null).catch((e) => openFailed(file.name, e));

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
    restore.onclick = () => restoreWork(work).catch((e) => say(work.name + ' could not be restored: ' + textOf(e), 'error'));
    const discard = document.createElement('button');
    discard.type = 'button';
    discard.className = 'restore-no';
    discard.textContent = 'Discard';
    discard.onclick = () => discardWork(work, item).catch(storageFailed);
    item.append(label, ' ', restore, ' ', discard);
    list.append(item);
  }
  $('restore').hidden = works.length === 0;
}

// Discarding a kept work can be taken back: it stays in the list, named as
// discarded, with a button that keeps it again, until the page goes.
async function discardWork(work, item) {
  const found = await readWork(work.id);
  await forgetWork(work.id);
  const shown = [...item.childNodes];
  item.textContent = '';
  const note = document.createElement('span');
  note.className = 'restore-name';
  note.textContent = work.name + ' (sprite' + work.size + ') was discarded.';
  const back = document.createElement('button');
  back.type = 'button';
  back.className = 'restore-back';
  back.textContent = 'Undo discard';
  back.onclick = () => {
    const again = found ? keepWork(work.id, found) : Promise.resolve();
    again.then(() => { item.textContent = ''; item.append(...shown); }, storageFailed);
  };
  item.append(note, ' ', back);
}

async function restoreWork(work) {
  const found = await readWork(work.id);
  if (!found) throw new Error('it is no longer kept');
  if (!await startEditor(found.size, { name: found.name, work: found.bytes })) return;
  if (work.id !== myId) forgetAfterKeep = work.id;
  showKept((await keptWorks(myId)).filter((w) => w.id !== work.id && w.id !== myId));
  say('Restored ' + found.name + '.');
}

// --- the buttons ---
// Put off: the works stay kept, and are offered again on the next visit.
$('restore-later').onclick = () => { $('restore').hidden = true; };
showSize();
$('size').onchange = () => {
  const to = Number($('size').value);
  showSize();
  startEditor(to);
};
// New: the name of the new file is asked, the editor's own offered; a name
// of the other size's starts that size's editor, as opening it would.
$('new').onclick = () => {
  if (busy || !mayDiscard()) return;
  const name = askName('Name of the new graph file (.D32 for sprite32, .D16 for sprite16):', 'SPRITES' + ext(size), size);
  if (name === null) return;
  startEditor(sizeOfName(name) || size, { name }, { asked: true });
};
$('open').onclick = () => {
  fileOpen({ extensions: fileTypes, description: 'Graph files and PNG sheets' })
    .then((file) => openFile(file, file.handle).catch((e) => openFailed(file.name, e)), (e) => openFailed('The file', e));
};
$('open-file').onchange = () => {
  const file = $('open-file').files[0];
  $('open-file').value = '';
  if (file) openFile(file, null).catch((e) => openFailed(file.name, e));
};
function saveClicked(saveAs) {
  if (!Editor.running) { say('Nothing to save: the editor has ended.', 'error'); return; }
  const name = Editor.name;
  saveWork(saveAs).catch((e) => failSave(name, e));
}
$('save').onclick = () => saveClicked(false);
// Save as…: where the browser has a picker of its own it asks for the name;
// elsewhere the page asks, and the download takes that name.
$('save-as').onclick = () => {
  if (!Editor.running) { say('Nothing to save: the editor has ended.', 'error'); return; }
  if (!pickerSupported) {
    const name = askName('Save as: the graph file\'s name', Editor.name, Editor.size);
    if (name === null) return;
    const other = sizeOfName(name);
    if (other && other !== Editor.size) {
      say(name + ' would be a name for sprite' + other + '\'s files: this is sprite' + Editor.size + '\'s work, saved as ' +
          ext(Editor.size) + '. Nothing was saved.', 'error');
      return;
    }
    try {
      if (name !== Editor.name) renameWork(name);
    } catch (e) {
      say(textOf(e), 'error');
      return;
    }
  }
  saveClicked(true);
};
$('export').onclick = () => {
  try {
    const sheet = baseName(Editor.name) + '.png';
    const run = Editor.exportSheet(sheet);
    download(sheet, run.bytes, 'image/png');
    say(run.text);
  } catch (e) {
    say(textOf(e), 'error');
  }
};
$('level-file').onchange = () => {
  const file = $('level-file').files[0];
  if (file) convertLevel(file);
};
function convertLevel(file) {
  file.arrayBuffer().then((buffer) => {
    const run = Editor.convertLevel(file.name, new Uint8Array(buffer));
    $('level-output').textContent = run.text + (run.status ? '\n(exit status ' + run.status + ')' : '');
    for (const made of run.made) download(made.name, made.bytes);
  }).catch((e) => say(textOf(e), 'error'));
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
  if (!Editor.unsaved()) return;
  keptChanges = null;
  keepNow();
  e.preventDefault();
  e.returnValue = '';
});

// --- start: the editor at once; once it waits, the works other visits left
// (the browser's storage is not opened while the editor starts) ---
async function begin() {
  await startEditor(size);
  try {
    myId = await tabId();
    showKept(await keptWorks(myId));
    keepNow();
  } catch (e) {
    storageFailed(e);
  }
  testHooks.listed = true;
}
// Resolves once the page has begun: the editor runs (or could not start)
// and the works of earlier visits are listed. A file handed over before then
// would be lost in the start.
export const pageBegun = begin();
