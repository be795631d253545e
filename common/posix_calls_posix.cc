// The same with POSIX calls alone, for the systems that lack Linux's.
#include <fcntl.h>
#include <unistd.h>

#include "common/posix_calls.h"

namespace ostrovan::host {

// Only a program started by another thread between pipe() and fcntl() could
// inherit an end; the one pipe made here is the break waker's, made by the
// editor's window, which starts no program.
bool OpenCloseOnExecPipe(int fds[2]) {
  if (pipe(fds) != 0) return false;
  for (int i = 0; i < 2; ++i)
    if (fcntl(fds[i], F_SETFD, FD_CLOEXEC) != 0) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
  return true;
}

// POSIX has no call that names the running program's file: the command
// interpreter is then looked up on PATH alone.
std::string OwnProgramFile() {
  return {};
}

}  // namespace ostrovan::host
