/*
 * Asks the disk's ProgramFile for each candidate path in turn and returns the first non-empty
 * answer, or empty when none gives one.
 */
#include "tools/program_lookup.h"

#include "common/disk.h"

namespace ostrovan::tools {

std::string FindProgram(Disk& disk, std::string_view name,
                        const std::vector<std::string>& search_path) {
  std::string plain(name);
  // A slash or backslash anywhere in the name counts as a directory part.
  if (name.find_first_of("/\\") != std::string_view::npos) return disk.ProgramFile(plain);
  if (std::string path = disk.ProgramFile(plain); !path.empty()) return path;
  for (const std::string& dir : search_path) {
    if (std::string path = disk.ProgramFile(dir + "/" + plain); !path.empty()) return path;
  }
  return {};
}

}  // namespace ostrovan::tools
