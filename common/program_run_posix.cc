#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "common/break.h"
#include "common/dos_error.h"
#include "common/posix_calls.h"
#include "common/program_run.h"

extern char** environ;

namespace ostrovan::host {
namespace {

DosError StartError(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return FileNotFound;
    case ENOMEM:
    case E2BIG:
    case EAGAIN:
      return NotEnoughMemory;
    case ENOEXEC:
      return BadFormat;
    default:
      return AccessDenied;
  }
}

}  // namespace

const char SearchPathSeparator = ':';

std::vector<std::string> FoldersBeforePath() {
  return {};
}

int ProcessId() {
  return int(getpid());
}

std::string CommandInterpreter(const std::optional<std::string>& comspec) {
  if (comspec) return *comspec;
  // The program's own file, links followed: a link to it elsewhere on PATH
  // still finds the doscmd installed with it.
  if (std::string self = OwnProgramFile(); !self.empty()) {
    std::string beside = self.substr(0, self.rfind('/') + 1) + "doscmd";
    if (IsProgramFile(beside)) return beside;
  }
  return "doscmd";
}

bool IsProgramFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

ProgramRun RunChildProgram(const std::string& path, const std::vector<std::string>& args,
                           Search search) {
  ProgramRun run;
  if (path.empty()) {
    run.error = FileNotFound;
    return run;
  }
  std::vector<std::string> argv_strings{path};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argv_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  // Ignore the break keys while waiting, as a shell does; the program gets
  // them. A caller that has already set its own handling aside (ignoring
  // them) must not pass that on.
  BreakSetAside break_aside;
  // With SIGCHLD ignored the program would be reaped unseen and its exit
  // status lost.
  struct sigaction deflt {
  }, old_chld;
  deflt.sa_handler = SIG_DFL;
  sigemptyset(&deflt.sa_mask);
  sigaction(SIGCHLD, &deflt, &old_chld);
  // A file-size limit ends the program the host's way: ignoring it is this
  // process's own choice.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGXFSZ);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid;
  int rc = search == Search::PathWhenBare
               ? posix_spawnp(&pid, path.c_str(), nullptr, &attr, argv.data(), environ)
               : posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    run.error = StartError(rc);
  } else {
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  }
  sigaction(SIGCHLD, &old_chld, nullptr);
  return run;
}

void TreatFileSizeLimitAsFullDisk() {
  // Ignored, the signal leaves the write to fail with EFBIG: error 101.
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace ostrovan::host
