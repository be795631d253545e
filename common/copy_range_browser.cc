// The browser's file system has no copy between files of its own: every copy
// goes through the caller's buffer.
#include "common/host_fs.h"

namespace ostrovan::host {

int CopyRange(int, int, std::uint64_t, std::uint64_t& copied) {
  copied = 0;
  return -1;
}

}  // namespace ostrovan::host
