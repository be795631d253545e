// What every host shares of starting programs: the environment and the
// search path.
#include "common/program_run.h"

#include <cstdlib>

namespace ostrovan::host {

std::string GetEnvironment(std::string_view name) {
  return FindEnvironment(name).value_or("");
}

std::optional<std::string> FindEnvironment(std::string_view name) {
  // getenv needs a null-terminated name, so the view is copied into a string first.
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return value;
}

std::vector<std::string> ProgramSearchPath() {
  std::vector<std::string> dirs = FoldersBeforePath();
  const std::string path = GetEnvironment("PATH");
  std::string_view rest = path;
  // For example "/bin::/usr/bin:" adds /bin and /usr/bin after FoldersBeforePath's folders, and
  // the empty entries are dropped.
  while (!rest.empty()) {
    std::size_t end = rest.find(SearchPathSeparator);
    std::string_view dir = rest.substr(0, end);
    if (!dir.empty()) dirs.emplace_back(dir);
    // The last entry has no separator after it.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return dirs;
}

}  // namespace ostrovan::host
