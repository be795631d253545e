// The DOS read-only attribute on a POSIX host: a regular file without any
// write-permission bit. Writing or deleting such a file is refused with error
// 5 for every user, root included, who could otherwise do both.
#pragma once

#include <sys/stat.h>

namespace ostrovan::host {

inline bool HasReadOnlyAttribute(const struct stat& st) {
  return S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

}  // namespace ostrovan::host
