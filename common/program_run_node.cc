// Starting programs under node. WebAssembly has no processes of its own, so a
// program is started through node's child_process, synchronously, with the
// console (standard input, output and error) and the environment inherited,
// as posix_spawn does on a POSIX host. The tool set's own programs are node
// scripts beside this program's launcher: a node script (its first line
// "#!/usr/bin/env node", "#!/usr/bin/node" or the like) runs in the node that
// runs this program, so that no node on PATH is needed, and that folder is searched for programs after the
// current directory and before PATH, as a package puts them there.
#include <emscripten.h>

#include <cstdlib>

#include "common/break.h"
#include "common/dos_error.h"
#include "common/program_run.h"

namespace ostrovan::host {
namespace {

// The folder of the launcher this program was started through (empty when
// it was started as node PROGRAM.js directly): where the package's other
// programs are.
EM_JS(char*, ostrovan_node_launcher_dir, (), {
  var host = Module['ostrovanHost'];
  if (!host || !host.launcher) return 0;
  var dir = require('path').dirname(host.launcher);
  var size = lengthBytesUTF8(dir) + 1;
  var text = _malloc(size);
  stringToUTF8(dir, text, size);
  return text;
});

EM_JS(int, ostrovan_node_pid, (), { return process.pid; });

// True for a regular file (after links) this user may run.
EM_JS(int, ostrovan_node_is_program_file, (const char* path), {
  var fs = require('fs');
  var name = UTF8ToString(path);
  try {
    if (!fs.statSync(name).isFile()) return 0;
    fs.accessSync(name, fs.constants.X_OK);
    return 1;
  } catch (e) {
    return 0;
  }
});

// Runs the program and waits for it. Gives its exit status (128 + N for
// signal N), or minus the DOS start error when it did not start.
EM_JS(int, ostrovan_node_spawn, (const char* path, char** argv, int argc), {
  var fs = require('fs');
  var file = UTF8ToString(path);
  var args = [];
  for (var i = 0; i < argc; i++) args.push(UTF8ToString(HEAPU32[(argv >> 2) + i]));
  // A bare name is a file in the current directory, never one on PATH. (No
  // backslash in here: EM_JS takes them away.)
  if (file.indexOf('/') < 0) file = './' + file;
  var command = file;
  // What the system itself would start: a script with its "#!" line, or a
  // program for this system (ELF, Mach-O, a Windows .exe). Anything else is
  // no program, as execve says (ENOEXEC); node would hand it to /bin/sh.
  var startable = function(bytes, got) {
    var word = got >= 4 ? bytes.readUInt32BE(0) : 0;
    return (got >= 2 && bytes[0] == 0x23 && bytes[1] == 0x21) ||
           (got >= 2 && bytes[0] == 0x4d && bytes[1] == 0x5a) || word == 0x7f454c46 ||
           word == 0xfeedface || word == 0xfeedfacf || word == 0xcefaedfe || word == 0xcffaedfe ||
           word == 0xcafebabe;
  };
  try {
    var fd = fs.openSync(file, 'r');
    var head = Buffer.alloc(256);
    var got = fs.readSync(fd, head, 0, head.length, 0);
    fs.closeSync(fd);
    // Only a file this user may run is read as one: any other fails below.
    fs.accessSync(file, fs.constants.X_OK);
    if (!startable(head, got)) return -11;
    var first = head.toString('latin1', 0, got).split(String.fromCharCode(10))[0];
    var words = first.slice(2).split(' ').filter(function(word) { return word.length > 0; });
    if (words.length > 1 && require('path').basename(words[0]) == 'env') words.shift();
    if (first.startsWith('#!') && words.length == 1 && require('path').basename(words[0]) == 'node') {
      command = process.execPath;
      args.unshift(file);
    }
  } catch (e) {
    // Not readable, or not this user's to run: the start below says why.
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
});

std::string LauncherDir() {
  char* dir = ostrovan_node_launcher_dir();
  if (!dir) return {};
  std::string text(dir);
  std::free(dir);
  return text;
}

}  // namespace

const char SearchPathSeparator = ':';

int ProcessId() {
  return ostrovan_node_pid();
}

std::string GetEnvironment(std::string_view name) {
  return FindEnvironment(name).value_or("");
}

std::optional<std::string> FindEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return value;
}

std::vector<std::string> ProgramSearchPath() {
  std::vector<std::string> dirs;
  if (std::string own = LauncherDir(); !own.empty()) dirs.push_back(own);
  const std::string path = GetEnvironment("PATH");
  std::string_view rest = path;
  while (!rest.empty()) {
    std::size_t end = rest.find(SearchPathSeparator);
    std::string_view dir = rest.substr(0, end);
    if (!dir.empty()) dirs.emplace_back(dir);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return dirs;
}

std::string CommandInterpreter(const std::optional<std::string>& comspec) {
  if (comspec) return *comspec;
  if (std::string own = LauncherDir(); !own.empty()) {
    std::string beside = own + "/doscmd";
    if (IsProgramFile(beside)) return beside;
  }
  return "doscmd";
}

bool IsProgramFile(const std::string& path) {
  return ostrovan_node_is_program_file(path.c_str()) != 0;
}

ProgramRun RunChildProgram(const std::string& path, const std::vector<std::string>& args,
                           Search search) {
  ProgramRun run;
  if (path.empty()) {
    run.error = FileNotFound;
    return run;
  }
  std::string file = path;
  // A bare name searched as a shell does: the same search path as doscmd's.
  if (search == Search::PathWhenBare && path.find('/') == std::string::npos) {
    file.clear();
    for (const std::string& dir : ProgramSearchPath()) {
      if (IsProgramFile(dir + "/" + path)) {
        file = dir + "/" + path;
        break;
      }
    }
    if (file.empty()) {
      run.error = FileNotFound;
      return run;
    }
  }
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  // The break keys are the program's while it runs (break_node.cc).
  BreakSetAside break_aside;
  int outcome = ostrovan_node_spawn(file.c_str(), const_cast<char**>(argv.data()), int(argv.size()));
  if (outcome < 0)
    run.error = -outcome;
  else
    run.status = outcome;
  return run;
}

// The launcher ignores SIGXFSZ for the whole node process before the program
// starts (a worker cannot): a write beyond the limit fails with EFBIG, error
// 101.
void TreatFileSizeLimitAsFullDisk() {}

}  // namespace ostrovan::host
