#include "tools/program_lookup.h"

#include "common/host_fs.h"
#include "common/program_run.h"

namespace ostrovan::tools {
namespace {

std::string ProgramAt(const std::string& dos_name) {
  host::Resolved r = host::Resolve(dos_name);
  if (r.error == 0 && host::IsProgramFile(r.path)) return r.path;
  return {};
}

}  // namespace

std::string FindProgram(std::string_view name) {
  std::string plain(name);
  if (name.find_first_of("/\\") != std::string_view::npos) return ProgramAt(plain);
  if (std::string path = ProgramAt(plain); !path.empty()) return path;
  for (const std::string& dir : host::ProgramSearchPath()) {
    if (std::string path = ProgramAt(dir + "/" + plain); !path.empty()) return path;
  }
  return {};
}

}  // namespace ostrovan::tools
