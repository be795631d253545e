// The editor on the page, and the page's only way into its module. One editor
// runs in a tab at a time, for the tab's life: New, Open or a kept work end the
// run and start the next in the same module instance, and a switch of size
// ends the other size's instance and lets go of everything it held (its
// listeners, its canvas, its memory), so that nothing of an earlier editor
// stays alive however often the user starts again.
//
// The editor says what it shows through events, from its own loops:
//   'status'  {screen, file, graph, modified, leftOut, changes}, whenever
//             one of them changes (screen: start, editing, help, all-graphs,
//             question, message, ended)
//   'started' a run has begun (detail: {size, name})
//   'frame'   the run's first picture has been painted
//   'ended'   the run is over (detail: {status, byPage})
// Everything that can fail throws (or rejects with) an EditorError, whose
// message is said to the user as it stands. Everything about files and
// pictures is asked of the module: this file knows no file format, key code
// or picture size.

export class EditorError extends Error {
  // `kind`: 'refused' (a file the editor does not take), 'offline' (a file
  // of the editor could not be had), 'gone' (this page's build is no longer
  // on the server), 'failed' (anything else).
  constructor(message, kind = 'failed') {
    super(message);
    this.name = 'EditorError';
    this.kind = kind;
  }
}

// The folders of the module's own file system: each run's files in a folder
// of its own, so that a file handed over for the next run never touches the
// one running.
const dirs = ['/take', '/run', '/out', '/export', '/level'];

// The build of one size: its script and its compiled WebAssembly, fetched
// once by the page's head (loadEditor), for the first start and every later
// one of that size.
const factories = {};
function factoryFor(size) {
  if (!factories[size]) {
    const begun = window.loadEditor(size);
    factories[size] = Promise.all([begun.loaded, begun.compiled])
      .then(([, compiled]) => ({ create: window['createSprite' + size], compiled }))
      .catch((e) => {
        delete factories[size];
        window.loadEditor.forget(size);
        throw e instanceof EditorError ? e : new EditorError('sprite' + size + ' could not be loaded: ' + e.message, e.kind);
      });
  }
  return factories[size];
}

// Each instance made, counted out again once the browser has freed it: the
// tests see from these that no editor is left alive.
export const instances = { made: 0, freed: 0 };
const freed = typeof FinalizationRegistry === 'function' ? new FinalizationRegistry(() => { instances.freed++; }) : null;

// One instance of a size's module, with its canvas.
async function instantiate(size, sink) {
  const { create, compiled } = await factoryFor(size);
  let failed = null;
  const notStarted = new Promise((resolve, reject) => { failed = reject; });
  const canvas = document.createElement('canvas');
  canvas.tabIndex = 0;
  const module = {
    canvas,
    noInitialRun: true,
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), failed);
      return {};
    },
    print: (text) => sink.heardPrint(module, text),
    printErr: (text) => sink.heardPrint(module, text),
    onEditorStatus: (json) => sink.heardStatus(module, json),
    onEditorWait: () => sink.heardWait(module),
    onEditorEnd: (status) => sink.heardEnd(module, status),
  };
  await Promise.race([create(module), notStarted]);
  instances.made++;
  if (freed) freed.register(module, null);
  for (const dir of dirs) module.FS.mkdir(dir);
  const facts = JSON.parse(module.UTF8ToString(module._page_facts()));
  return { size, module, canvas, facts };
}

class PageEditor extends EventTarget {
  constructor() {
    super();
    this.instance = null;   // the running size's module, or null
    this.running = false;   // a run is under way (asleep in a wait)
    this.status = null;     // what the editor last said about itself
    this.name = null;       // the graph file the run edits
    this.output = [];       // what the module printed since it was cleared
    this.runs = 0;
    this.ending = null;     // resolves when the run ending now has ended
    this.drawn = false;
  }

  get size() { return this.instance ? this.instance.size : null; }
  get canvas() { return this.instance ? this.instance.canvas : null; }
  // The key table and the picture's shape: {keys, screen, grid, size}.
  get facts() { return this.instance ? this.instance.facts : null; }
  get module() { return this.instance ? this.instance.module : null; }

  // --- what the module tells ---
  heardPrint(module, text) {
    if (!this.instance || module !== this.instance.module) return;
    // A clear screen (the console's escape sequence) clears what is shown.
    const clear = text.lastIndexOf('\x1b[2J\x1b[H');
    if (clear >= 0) { this.output = []; text = text.slice(clear + 7); }
    this.output.push(text);
    console.log(text);
  }
  heardStatus(module, json) {
    if (!this.instance || module !== this.instance.module) return;
    this.status = JSON.parse(json);
    this.dispatchEvent(new CustomEvent('status', { detail: this.status }));
  }
  heardWait(module) {
    if (!this.instance || module !== this.instance.module || this.drawn) return;
    // The first wait follows the first picture: the next frame paints it.
    this.drawn = true;
    const run = this.runs;
    requestAnimationFrame(() => setTimeout(() => {
      if (run === this.runs) this.dispatchEvent(new CustomEvent('frame'));
    }, 0));
  }
  heardEnd(module, status) {
    if (!this.instance || module !== this.instance.module) return;
    this.running = false;
    const byPage = Boolean(module.endRun);
    if (this.ending) { this.ending.resolve(); this.ending = null; }
    this.dispatchEvent(new CustomEvent('ended', { detail: { status, byPage } }));
  }

  // --- calls ---
  call(act) {
    if (!this.instance) throw new EditorError('The editor is not ready yet.');
    return act(this.instance.module);
  }
  withString(module, text, act) {
    const p = module.allocateUTF8(text);
    try { return act(p); } finally { module._free(p); }
  }
  answer(module) { return module.UTF8ToString(module._page_answer()); }
  printed() { return this.output.join('\n'); }
  wake(module) { if (module.wakeEditor) module.wakeEditor(); }

  // True when the editor has taken every input handed to it and sleeps in
  // its wait again, or no run is under way.
  idle() {
    const m = this.module;
    return !this.running || Boolean(m && m.wakeEditor && m._page_pending() === 0);
  }
  unsaved() { return Boolean(this.running && this.status && this.status.modified); }

  // Key `index` of facts.keys, as the keyboard would give it. The page
  // presses its keys on a click, once every event of the tap is in: the
  // editor wakes to it straight away.
  press(index) {
    if (!this.running) return;
    this.call((m) => {
      m._page_press(index);
      const wake = m.wakeEditorNow || m.wakeEditor;
      if (wake) wake();
    });
  }
  // The pointer at canvas pixel (x, y) with the driver's buttons (1 left, 2 right).
  pointer(x, y, buttons) {
    if (!this.running) return;
    this.call((m) => { m._page_pointer(x, y, buttons); this.wake(m); });
  }

  // Readies the next run of `size` without touching the one running: the
  // size's module (loaded and made if needed) with the file or kept work
  // it will open put in place and looked at. Resolves to a start: call
  // start.begin() to end the running editor and begin this one, or
  // start.cancel() to keep the running one. Rejects with an EditorError
  // (kind 'refused' for a file it does not take).
  async prepare(size, { name, bytes, work } = {}) {
    const instance = this.instance && this.instance.size === size ? this.instance : await instantiate(size, this);
    const drop = () => { if (instance !== this.instance) dispose(instance); };
    const m = instance.module;
    try {
      for (const old of m.FS.readdir('/take')) if (old !== '.' && old !== '..') m.FS.unlink('/take/' + old);
      let fileName = name;
      let fromWork = false;
      if (work) {
        m.FS.writeFile('/take/kept.work', work);
        if (this.withString(m, '/take/kept.work', (p) => m._page_work_fits(p)) !== 1)
          throw new EditorError('it was kept by another version of this page', 'refused');
        fromWork = true;
      } else if (bytes) {
        m.FS.writeFile('/take/' + name, bytes);
        this.output = [];
        const refused = this.withString(m, '/take', (d) => this.withString(m, name, (n) => m._page_take_file(d, n)));
        const said = this.answer(m);
        if (refused) throw new EditorError(said || this.printed(), 'refused');
        fileName = said;
      }
      return {
        size, name: fileName,
        begin: () => this.begin(instance, fileName, fromWork),
        cancel: drop,
      };
    } catch (e) {
      drop();
      throw e;
    }
  }

  // Ends the run under way, if any, and waits until it has ended.
  async stop() {
    if (!this.running) return;
    const m = this.instance.module;
    const ended = new Promise((resolve) => { this.ending = { resolve }; });
    m.endRun = true;
    this.wake(m);
    await ended;
  }

  async begin(instance, name, fromWork) {
    await this.stop();
    if (this.instance && this.instance !== instance) {
      dispose(this.instance);
      this.instance = null;
    }
    this.instance = instance;
    const m = instance.module;
    // The run's folder: the file handed over (or none), nothing else.
    const dir = '/run';
    for (const old of existing(m, dir)) m.FS.unlink(dir + '/' + old);
    for (const taken of existing(m, '/take')) m.FS.rename('/take/' + taken, dir + '/' + taken);
    m.FS.chdir(dir);
    this.name = name;
    this.status = null;
    this.output = [];
    this.drawn = false;
    this.runs++;
    m.endRun = false;
    this.running = true;
    this.dispatchEvent(new CustomEvent('started', { detail: { size: instance.size, name } }));
    // Out of whatever stack ended the last run: main begins afresh.
    await new Promise((resolve) => setTimeout(resolve, 0));
    m.callMain(fromWork ? [name, 'kept.work'] : [name]);
    // The file it opened holds what the editor counts as saved.
    this.noteFile();
  }

  // Where the user is, in the editor's words: the status line.
  statusLine() {
    return this.call((m) => (this.running ? m.UTF8ToString(m._page_status_line()) : ''));
  }
  // The part of the picture the screen uses, in canvas pixels:
  // {left, top, width, height, text}.
  textRect() {
    return this.call((m) => JSON.parse(m.UTF8ToString(m._page_text_rect())));
  }
  // The work under a new file name, as a Save as… gives it: the editor's own
  // saves, its title and its status name it from now on.
  rename(name) {
    this.call((m) => {
      if (!this.running) throw new EditorError('Nothing to rename: the editor has ended.');
      if (this.withString(m, name, (p) => m._page_rename(p)) !== 0) throw new EditorError(name + ' cannot be a file\'s name.');
      this.name = name;
    });
  }

  // The pictures as a save writes them: { bytes, number }. They count as
  // saved only once noteSaved(number) says the bytes reached their file.
  save() {
    return this.call((m) => {
      if (!this.running) throw new EditorError('Nothing to save: the editor has ended.');
      const out = '/out/' + this.name;
      const error = this.withString(m, out, (p) => m._page_save(p));
      if (error) throw new EditorError(this.name + ' could not be written (DOS error ' + error + ').');
      return { bytes: m.FS.readFile(out), number: m._page_save_number() };
    });
  }
  noteSaved(number) {
    if (this.running) this.call((m) => m._page_note_saved(number));
  }
  // What the editor counts as saved is in the user's file now (at the
  // start, and once the editor's own save has been written there); or it
  // could not be written there and goes back to what the file holds.
  noteFile() {
    if (this.running) this.call((m) => m._page_note_file());
  }
  saveLost() {
    if (this.running) this.call((m) => m._page_save_lost());
  }
  // The whole work: every graph as the editor holds it.
  work() {
    return this.call((m) => {
      const error = this.withString(m, '/out/keep.work', (p) => m._page_keep_work(p));
      if (error) throw new EditorError('the work could not be written (DOS error ' + error + ')');
      return m.FS.readFile('/out/keep.work');
    });
  }
  // When the editor wrote its own file (key S, or Yes at the save prompt):
  // a number that changes with each write, or null while there is none.
  fileStamp() {
    return this.call((m) => {
      try { return m.FS.stat('/run/' + this.name).mtime.getTime(); } catch (e) { return null; }
    });
  }
  fileBytes() { return this.call((m) => m.FS.readFile('/run/' + this.name)); }

  // graphsheet's PNG sheet of the pictures: { bytes, text }.
  exportSheet(sheetName) {
    return this.call((m) => {
      if (!this.running) throw new EditorError('Nothing to export: the editor has ended.');
      for (const old of existing(m, '/export')) m.FS.unlink('/export/' + old);
      this.output = [];
      const status = this.withString(m, '/export', (d) => this.withString(m, this.name, (g) =>
        this.withString(m, sheetName, (s) => m._page_export(d, g, s))));
      if (status !== 0) throw new EditorError(this.printed());
      return { bytes: m.FS.readFile('/export/' + sheetName), text: this.printed() };
    });
  }

  // ZAMBRIL on a level file: its console text, exit status and the levels made.
  convertLevel(name, bytes) {
    return this.call((m) => {
      const dir = '/level';
      for (const old of existing(m, dir)) m.FS.unlink(dir + '/' + old);
      m.FS.writeFile(dir + '/' + name, bytes);
      this.output = [];
      const status = this.withString(m, dir, (d) => this.withString(m, name, (n) => m._page_zambril(d, n)));
      const made = existing(m, dir).filter((n) => n !== name && /\.lvl$/i.test(n))
        .map((n) => ({ name: n, bytes: m.FS.readFile(dir + '/' + n) }));
      return { status, text: this.printed(), made };
    });
  }
}

function existing(m, dir) {
  return m.FS.readdir(dir).filter((n) => n !== '.' && n !== '..');
}

// Lets go of an instance whose run has ended: its listeners on the window
// go (SDL took its own away as the run ended), its canvas leaves the page,
// and nothing keeps a reference to it, so the browser frees its memory.
function dispose(instance) {
  const m = instance.module;
  if (m.dropListeners) m.dropListeners();
  m.wakeEditor = null;
  m.wakeEditorNow = null;
  for (const key of ['onEditorStatus', 'onEditorWait', 'onEditorEnd', 'print', 'printErr'])
    m[key] = () => {};
  instance.canvas.remove();
}

export const Editor = new PageEditor();
