/*
 * Starts a program through posix_spawnp with an argument list of its name and the whole command
 * tail, the caller's environment, and SIGINT and SIGQUIT set back to their defaults in the child,
 * then waits for it to end. A failed start gives its errno as the matching DOS start error.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/dos_error.h"
#include "common/exec.h"

extern char** environ;

namespace ostrovan::host {
namespace {

constexpr int kOutOfMemory = 8;
constexpr int kBadFormat = 11;

// Any errno not listed, such as EACCES, becomes access denied.
int StartErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kFileNotFound;
    case ENOMEM:
    case E2BIG:
    case EAGAIN: return kOutOfMemory;
    case ENOEXEC: return kBadFormat;
    default: return kAccessDenied;
  }
}

}  // namespace

std::string GetEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? value : "";
}

int StartProgram(std::string_view program, std::string_view tail) {
  if (program.empty()) return kFileNotFound;
  std::string path(program), argument(tail);
  // The tail stays one argument however many spaces it holds; both strings must live until the
  // spawn has copied them.
  char* argv[] = {path.data(), argument.data(), nullptr};

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // The default set given above takes effect only with this flag set.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  pid_t pid;
  // posix_spawnp searches PATH only for a name without "/", as a shell does.
  int rc = posix_spawnp(&pid, path.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  // posix_spawnp hands back its error number directly rather than through errno.
  if (rc != 0) return StartErrorFromErrno(rc);

  int status;
  // A wait broken by a signal is retried; any other waitpid failure also ends the wait, and the
  // status is never read.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return kNoError;
}

}  // namespace ostrovan::host
