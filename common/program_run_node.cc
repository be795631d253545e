// Starting programs under node. WebAssembly has no processes of its own, so a
// program is started through node's child_process (node/host_library.js),
// synchronously, with the console (standard input, output and error) and the
// environment inherited, as posix_spawn does on a POSIX host; a file that is
// no program fails to start as there. The tool set's own programs are node
// scripts beside this program's launcher: a node script runs in the node
// that runs this program, so that no node on PATH is needed, and the
// launcher's folder is searched for programs after the current directory and
// before PATH, as a package puts them there.
#include <cstdlib>
#include <string>
#include <vector>

#include "common/break.h"
#include "common/dos_error.h"
#include "common/program_run.h"

// node/host_library.js
extern "C" {
char* ostrovan_node_launcher_dir();
int ostrovan_node_pid();
int ostrovan_node_is_program_file(const char* path);
int ostrovan_node_spawn(const char* path, const char* const* argv, int argc);
}

namespace ostrovan::host {
namespace {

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

std::vector<std::string> FoldersBeforePath() {
  if (std::string own = LauncherDir(); !own.empty()) return {own};
  return {};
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
  int outcome = ostrovan_node_spawn(file.c_str(), argv.data(), int(argv.size()));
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
