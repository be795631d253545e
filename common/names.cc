/*
 * Cuts a name at its first dot, and tests a file by opening it to read.
 */
#include "common/names.h"

#include "common/disk.h"

namespace ostrovan {

std::string_view StripExtension(std::string_view name) {
  // Without a dot, find gives npos and the whole name is kept.
  return name.substr(0, name.find('.'));
}

bool FileExists(Disk& disk, std::string_view name) {
  if (name.empty()) return false;
  host::Opened o = disk.Open(name, host::OpenMode::Read);
  if (o.error) return false;
  disk.Close(o.fd);
  return true;
}

}  // namespace ostrovan
