// The editor's module on the page: one running instance at a time, drawing
// on the page's canvas. A new file, another size or a kept work starts a new
// instance in place of the old one (no new address, so it works offline as
// well); the old one is left asleep on a canvas that is no longer shown.
// Everything about files and pictures is asked of the module: this file
// knows no file format.

const factories = {};

// The build of one size, loaded once by the page's head (loadEditor): its
// script defines createSpriteNN, and its WebAssembly is compiled while the
// script loads; each later start of that size uses both again.
function factoryFor(size) {
  if (!factories[size]) {
    const begun = window.loadEditor(size);
    // Where it could not be compiled as it came (a server that names its
    // type otherwise), it is compiled from its bytes, fetched once more.
    const compiled = begun.compiled.then((module) => module || compileFromBytes('sprite' + size + '.wasm'));
    factories[size] = begun.loaded.then(() => ({ create: window['createSprite' + size], compiled }),
                                        () => { throw new Error('sprite' + size + '.js could not be loaded.'); });
  }
  return factories[size];
}

async function compileFromBytes(url) {
  const reply = await fetch(url);
  if (!reply.ok) throw new Error(url + ' could not be loaded.');
  return WebAssembly.compile(await reply.arrayBuffer());
}

// The folder the editor runs in: the user's files keep their own names there,
// so every message names them as the user does.
const workDir = '/work';

export class Editor {
  constructor(size, module, canvas) {
    this.size = size;
    this.module = module;
    this.canvas = canvas;
    this.output = [];
    this.name = null;
    this.ended = null;
  }

  withString(text, act) {
    const p = this.module.allocateUTF8(text);
    try { return act(p); } finally { this.module._free(p); }
  }
  answer() { return this.module.UTF8ToString(this.module._page_answer()); }
  printed() { return this.output.join('\n'); }

  // Makes `bytes`, a file the user gave as `name`, the file this editor
  // opens: { name } of the graph file it opens, or { problem }.
  take(name, bytes) {
    const FS = this.module.FS;
    FS.writeFile(workDir + '/' + name, bytes);
    this.output = [];
    const refused = this.withString(name, (p) => this.module._page_take_file(p));
    if (!refused) return { name: this.answer() };
    return { problem: this.answer() || this.printed() };
  }
  // Puts a kept work where the editor can read it; false when it is not one.
  takeWork(bytes) {
    this.module.FS.writeFile('/kept.work', bytes);
    return this.withString('/kept.work', (p) => this.module._page_work_fits(p)) === 1;
  }

  // Starts the editor on the file `name` (or a kept work put in by takeWork).
  start(name, fromWork) {
    this.name = name;
    this.module.callMain(fromWork ? [name, '/kept.work'] : [name]);
  }

  unsaved() { return this.ended === null && this.module._page_unsaved() === 1; }
  leftOut() { return this.module.UTF8ToString(this.module._page_left_out()); }
  // The pictures as a save writes them, { bytes, number }; they count as
  // saved only once noteSaved(number) says the bytes reached their file.
  save() {
    const out = '/out/' + this.name;
    const error = this.withString(out, (p) => this.module._page_save(p));
    if (error) throw new Error(this.name + ' could not be written (DOS error ' + error + ').');
    return { bytes: this.module.FS.readFile(out), number: this.module._page_save_number() };
  }
  noteSaved(number) {
    if (this.ended === null) this.module._page_note_saved(number);
  }
  // What the editor counts as saved is in the user's file now (at the
  // start, and once the editor's own save has been written there); or it
  // could not be written there and goes back to what the file holds.
  noteFile() {
    if (this.ended === null) this.module._page_note_file();
  }
  saveLost() {
    if (this.ended === null) this.module._page_save_lost();
  }
  // The whole work: every graph as the editor holds it.
  work() {
    const error = this.withString('/keep.work', (p) => this.module._page_keep_work(p));
    if (error) throw new Error('the work could not be written (DOS error ' + error + ')');
    return this.module.FS.readFile('/keep.work');
  }
  // When the editor wrote its own file (key S, or Yes at the save prompt):
  // a number that changes with each write, or null while there is none.
  fileStamp() {
    try { return this.module.FS.stat(workDir + '/' + this.name).mtime.getTime(); } catch (e) { return null; }
  }
  fileBytes() { return this.module.FS.readFile(workDir + '/' + this.name); }

  // graphsheet's PNG sheet of the pictures: { bytes } or { problem }.
  exportSheet(sheetName) {
    const FS = this.module.FS;
    for (const old of FS.readdir('/export')) if (old !== '.' && old !== '..') FS.unlink('/export/' + old);
    this.output = [];
    const status = this.withString('/export', (d) => this.withString(this.name, (g) =>
      this.withString(sheetName, (s) => this.module._page_export(d, g, s))));
    if (status !== 0) return { problem: this.printed() };
    return { bytes: FS.readFile('/export/' + sheetName), text: this.printed() };
  }

  // ZAMBRIL on a level file: its console text, exit status and the levels made.
  convertLevel(name, bytes) {
    const FS = this.module.FS;
    const dir = '/level';
    for (const old of FS.readdir(dir)) if (old !== '.' && old !== '..') FS.unlink(dir + '/' + old);
    FS.writeFile(dir + '/' + name, bytes);
    this.output = [];
    const status = this.withString(dir, (d) => this.withString(name, (n) => this.module._page_zambril(d, n)));
    const made = FS.readdir(dir).filter((n) => n !== name && /\.lvl$/i.test(n))
      .map((n) => ({ name: n, bytes: FS.readFile(dir + '/' + n) }));
    return { status, text: this.printed(), made };
  }

  // Leaves this instance asleep for good: nothing it does reaches the page,
  // and no input or timer wakes it again.
  retire() {
    this.module.retired = true;
    this.module.onEditorWait = null;
    this.module.onEditorEnd = null;
    this.canvas.remove();
  }
}

// A new instance of the editor of `size`, not yet started: files can be
// handed to it and looked at before the one running is given up.
// `hooks.onWait(editor)` runs each time the editor waits for input,
// `hooks.onShown(editor)` once the browser has painted its first picture,
// `hooks.onEnd(editor, status)` when it ends.
export async function prepareEditor(size, hooks) {
  const { create, compiled } = await factoryFor(size);
  const wasm = await compiled;
  let failed = null;
  const notStarted = new Promise((resolve, reject) => { failed = reject; });
  const canvas = document.createElement('canvas');
  canvas.tabIndex = 0;
  let editor = null;
  let pending = false;
  let drawn = false;
  const module = {
    canvas,
    noInitialRun: true,
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm), failed);
      return {};
    },
    // A clear screen (the console's escape sequence) clears what is shown.
    print: (text) => {
      const clear = text.lastIndexOf('\x1b[2J\x1b[H');
      if (clear >= 0) { editor.output = []; text = text.slice(clear + 7); }
      editor.output.push(text);
      console.log(text);
    },
    printErr: (text) => { editor.output.push(text); console.log(text); },
    // Called inside the editor's own run: the page looks once it has begun
    // to sleep.
    onEditorWait: () => {
      // The first wait follows the first picture: the next frame paints it.
      if (!drawn) {
        drawn = true;
        requestAnimationFrame(() => setTimeout(() => { if (module.onEditorWait) hooks.onShown(editor); }, 0));
      }
      if (!pending) {
        pending = true;
        setTimeout(() => { pending = false; if (module.onEditorWait) hooks.onWait(editor); }, 0);
      }
    },
    onEditorEnd: (status) => { editor.ended = status; hooks.onEnd(editor, status); },
  };
  editor = new Editor(size, module, canvas);
  await Promise.race([create(module), notStarted]);
  for (const dir of [workDir, '/out', '/export', '/level']) module.FS.mkdir(dir);
  module.FS.chdir(workDir);
  return editor;
}
