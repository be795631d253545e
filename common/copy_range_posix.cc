// Copying between two open files through this process's own buffer, with
// read and write alone: for POSIX hosts without an in-kernel copy. Regular
// files only, as the in-kernel copy; a device or a pipe is left to the
// caller's buffers.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/io_buffer.h"

namespace ostrovan::host {
namespace {

bool RegularFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int CopyRange(int in, int out, std::uint64_t max, std::uint64_t& copied) {
  copied = 0;
  if (!RegularFile(in) || !RegularFile(out)) return -1;
  IoBuffer buffer = MakeIoBuffer();
  while (copied < max) {
    const std::size_t want = std::size_t(std::min<std::uint64_t>(max - copied, IoBufferSize));
    const ssize_t got = read(in, buffer.get(), want);
    if (got < 0) {
      if (errno == EINTR) continue;
      // What was copied before stays copied; the next call meets the error.
      return copied > 0 ? NoError : ErrorFromErrno(errno);
    }
    if (got == 0) break;
    std::size_t put = 0;
    while (put < std::size_t(got)) {
      const ssize_t n = write(out, buffer.get() + put, std::size_t(got) - put);
      if (n > 0) {
        put += std::size_t(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      const int error = n < 0 ? ErrorFromErrno(errno) : DiskWriteError;
      // The bytes read but not written are read again by the next call, so
      // the output holds every byte before the one that failed, as a copy
      // in the kernel leaves it.
      lseek(in, -off_t(std::size_t(got) - put), SEEK_CUR);
      copied += put;
      return copied > 0 ? NoError : error;
    }
    copied += put;
  }
  return NoError;
}

}  // namespace ostrovan::host
