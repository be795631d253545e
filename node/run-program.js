'use strict';
// Runs one program of the tool set under node: its module (PROGRAM.js and
// PROGRAM.wasm, beside this file) in a worker thread, with this process's
// arguments, environment, current directory and standard streams, and ends
// this process with the program's exit status.
//
// The worker is there for Ctrl-C. The program runs from start to end without
// giving node's event loop a turn, so a SIGINT handler in its own thread
// would never run; this thread stays idle and takes the signal, and notes it
// in memory the program reads at each console operation (common/
// break_node.cc). The shared words: [0] a break is pending, [1] outside
// programs running (their break keys then), [2] the program has installed
// its break handler.
const path = require('path');
const { Worker } = require('worker_threads');

module.exports = function runProgram(program, launcher) {
  const shared = new Int32Array(new SharedArrayBuffer(3 * 4));
  // A write beyond a file-size limit fails (EFBIG, a full disk to the
  // program) instead of ending node; a listener is node's way to ignore it.
  process.on('SIGXFSZ', () => {});
  process.on('SIGINT', () => {
    if (Atomics.load(shared, 1) > 0) return;
    if (!Atomics.load(shared, 2)) {
      // Not yet the program's to answer: it ends node as it ends a native
      // program.
      process.removeAllListeners('SIGINT');
      process.kill(process.pid, 'SIGINT');
      return;
    }
    Atomics.store(shared, 0, 1);
  });
  // While an outside program runs, SIGQUIT is its business too; otherwise it
  // ends node as it ends a native program.
  process.on('SIGQUIT', () => {
    if (Atomics.load(shared, 1) > 0) return;
    process.removeAllListeners('SIGQUIT');
    process.kill(process.pid, 'SIGQUIT');
  });
  const worker = new Worker(path.join(__dirname, program + '.js'), {
    workerData: { ostrovan: { args: process.argv.slice(2), launcher, shared } },
    stdin: false,
  });
  worker.on('error', (error) => {
    process.stderr.write(`${program}: ${error && error.stack ? error.stack : error}\n`);
    process.exitCode = 1;
  });
  worker.on('exit', (code) => process.exit(process.exitCode || code));
};
