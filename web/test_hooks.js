// What the tests and the benchmark look at, in one object: the editor
// itself (its events, its status, whether it is idle), how many module
// instances were made and freed, and what the page did beside it. Nothing
// of the page reads it.
import { Editor, instances } from './editor.js';

export const testHooks = window.spritePage = {
  editor: Editor,
  instances,
  starts: 0,          // runs of the editor begun
  autosaves: 0,       // works kept in the browser's storage
  firstFrame: null,   // when the first picture was painted (performance.now())
  listed: false,      // the kept works of earlier visits have been looked up
  storageError: null,
  updateReady: false, // a new build waits to take over
  keptOffline: null,  // the sizes the worker keeps for visits with no network
  serviceWorkerError: null,
};
