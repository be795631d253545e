#include "common/names.h"

#include "common/host_fs.h"

namespace ostrovan {

std::string_view StripExtension(std::string_view name) {
  return name.substr(0, name.find('.'));
}

bool FileExists(std::string_view name) {
  if (name.empty()) return false;
  host::Opened o = host::Open(name, host::OpenMode::kRead);
  if (o.error) return false;
  host::Close(o.fd);
  return true;
}

}  // namespace ostrovan
