// Linux's own calls: a pipe made close-on-exec at once, and the program's
// own file from /proc.
#include <fcntl.h>
#include <unistd.h>

#include "common/posix_calls.h"

namespace ostrovan::host {

bool OpenCloseOnExecPipe(int fds[2]) {
  return pipe2(fds, O_CLOEXEC) == 0;
}

std::string OwnProgramFile() {
  std::string self(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0 || std::size_t(length) >= self.size()) return {};
  self.resize(std::size_t(length));
  return self;
}

}  // namespace ostrovan::host
