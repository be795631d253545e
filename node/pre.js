// Runs first in every program's module under node. Started by its launcher
// (run-program.js), the program runs in a worker thread and takes from the
// launcher its arguments, its own name, and the memory the launcher notes a
// break in; started as `node PROGRAM.js ARGS` it takes node's own.
var ostrovanWorker = require('worker_threads');
if (!ostrovanWorker.isMainThread && ostrovanWorker.workerData && ostrovanWorker.workerData.ostrovan) {
  Module['ostrovanHost'] = ostrovanWorker.workerData.ostrovan;
  Module['arguments'] = Module['ostrovanHost'].args;
  Module['thisProgram'] = Module['ostrovanHost'].launcher;
}
// The WebAssembly beside this file, read at once: no fetch (node's own
// fetch takes no file name) and no wait.
Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
// The program sees node's environment as it is, nothing added: the C
// library's defaults (USER, PATH=/, HOME, ...) stand for a browser. A
// program that reads no variable has no environment to give.
Module['preRun'] = [function() {
  if (typeof ENV == 'undefined') return;
  var names = ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_'];
  for (var i = 0; i < names.length; i++) ENV[names[i]] = undefined;
  for (var name in process.env) ENV[name] = process.env[name];
}];
