// Copying inside the kernel, between two open files: Linux's copy_file_range,
// picked by the configure where it finds it.
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/dos_error.h"
#include "common/host_fs.h"

namespace ostrovan::host {

int CopyRange(int in, int out, std::uint64_t max, std::uint64_t& copied) {
  copied = 0;
  std::size_t chunk = std::size_t(std::min<std::uint64_t>(max, 1u << 30));
  for (;;) {
    ssize_t n = copy_file_range(in, nullptr, out, nullptr, chunk, 0);
    if (n >= 0) {
      copied = std::uint64_t(n);
      return NoError;
    }
    if (errno == EINTR) continue;
    // Devices, pipes, other file systems and old kernels: not for this call.
    if (errno == EINVAL || errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP ||
        errno == EBADF || errno == ETXTBSY || errno == EPERM)
      return -1;
    return ErrorFromErrno(errno);
  }
}

}  // namespace ostrovan::host
