// What the node host's C++ files (common/*_node.cc) ask of node, linked
// into every program with --js-library. Each function is named as the C++
// declares it.
mergeInto(LibraryManager.library, {
  // The folder of the launcher the program was started through (0 when it
  // was started as `node PROGRAM.js` directly): where the package's other
  // programs are. The caller frees it.
  ostrovan_node_launcher_dir__deps: ['malloc'],
  ostrovan_node_launcher_dir: function() {
    var host = Module['ostrovanHost'];
    if (!host || !host.launcher) return 0;
    var dir = require('path').dirname(host.launcher);
    var size = lengthBytesUTF8(dir) + 1;
    var text = _malloc(size);
    stringToUTF8(dir, text, size);
    return text;
  },

  ostrovan_node_pid: function() {
    return process.pid;
  },

  // True for a regular file (after links) this user may run.
  ostrovan_node_is_program_file: function(path) {
    var fs = require('fs');
    var name = UTF8ToString(path);
    try {
      if (!fs.statSync(name).isFile()) return 0;
      fs.accessSync(name, fs.constants.X_OK);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // Runs the program at `path` with `argc` arguments and waits for it, with
  // the console and the environment inherited. Gives its exit status (128 +
  // N for signal N), or minus the DOS start error when it did not start.
  ostrovan_node_spawn: function(path, argv, argc) {
    var fs = require('fs');
    var file = UTF8ToString(path);
    var args = [];
    for (var i = 0; i < argc; i++) args.push(UTF8ToString(HEAPU32[(argv >> 2) + i]));
    // A bare name is a file in the current directory, never one on PATH.
    if (file.indexOf('/') < 0) file = './' + file;
    var command = file;
    try {
      var fd = fs.openSync(file, 'r');
      var head = Buffer.alloc(256);
      var got = fs.readSync(fd, head, 0, head.length, 0);
      fs.closeSync(fd);
      // Only a file this user may run is looked at: any other fails below.
      fs.accessSync(file, fs.constants.X_OK);
      // What the system itself starts: a script with its "#!" line, or a
      // program for this system (ELF, Mach-O, a Windows .exe). Anything
      // else is no program, as execve says (ENOEXEC); node would hand it to
      // /bin/sh.
      var word = got >= 4 ? head.readUInt32BE(0) : 0;
      var script = got >= 2 && head[0] == 0x23 && head[1] == 0x21;
      var binary = (got >= 2 && head[0] == 0x4d && head[1] == 0x5a) || word == 0x7f454c46 ||
          word == 0xfeedface || word == 0xfeedfacf || word == 0xcefaedfe || word == 0xcffaedfe ||
          word == 0xcafebabe;
      if (!script && !binary) return -11;
      // A node script (the tool set's launchers among them) runs in the node
      // that runs this program: no node on PATH is needed.
      if (script) {
        var words = head.toString('latin1', 2, got).split('\n')[0].split(/\s+/).filter(Boolean);
        if (words.length > 1 && require('path').basename(words[0]) == 'env') words.shift();
        if (words.length == 1 && require('path').basename(words[0]) == 'node') {
          command = process.execPath;
          args.unshift(file);
        }
      }
    } catch (e) {
      // Not readable, or not this user's to run: the start says why.
    }
    var run = require('child_process').spawnSync(command, args, { stdio: 'inherit' });
    if (run.error) {
      switch (run.error.code) {
        case 'ENOENT': case 'ENOTDIR': case 'ENAMETOOLONG': case 'ELOOP': return -2;
        case 'ENOMEM': case 'E2BIG': case 'EAGAIN': return -8;
        case 'ENOEXEC': return -11;
        default: return -5;
      }
    }
    if (run.signal) return 128 + (require('os').constants.signals[run.signal] || 0);
    return run.status;
  },

  // fsync: node's own, on the file node opened. The C library's does
  // nothing on node's file system, and a file system that reports a full
  // disk only there (error 101) would go unheard before a replacement file
  // takes the old one's place.
  fd_sync__deps: ['$FS', '$ERRNO_CODES'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream = FS.getStream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    if (stream.stream_ops || stream.nfd === undefined) return 0;
    try {
      require('fs').fsyncSync(stream.nfd);
      return 0;
    } catch (e) {
      return (e.code && ERRNO_CODES[e.code]) || {{{ cDefine('EIO') }}};
    }
  },

  // The C library says yes for every standard stream: node is asked.
  ostrovan_node_stdout_is_terminal: function() {
    return require('tty').isatty(1) ? 1 : 0;
  },

  // One word of the memory the launcher's thread notes a break in
  // (node/run-program.js): adds `add` to it, or with `exchange_with` >= 0
  // puts that there instead; gives what it held.
  ostrovan_node_break_word: function(index, add, exchange_with) {
    var shared = Module['ostrovanHost'] && Module['ostrovanHost'].shared;
    if (!shared) return 0;
    if (exchange_with >= 0) return Atomics.exchange(shared, index, exchange_with);
    return Atomics.add(shared, index, add);
  },
});
