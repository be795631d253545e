// The browser's C library declares copy_file_range but has none: its file
// system cannot copy between files by itself, which the host's disk takes as
// "copy by reading and writing".
#include <errno.h>
#include <sys/types.h>
#include <unistd.h>

extern "C" ssize_t copy_file_range(int, off_t*, int, off_t*, size_t, unsigned) {
  errno = ENOSYS;
  return -1;
}
