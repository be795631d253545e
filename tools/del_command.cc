#include "tools/del_command.h"

#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"

namespace ostrovan::tools {

SplitName SplitDirectory(std::string_view name) {
  std::size_t cut = name.find_last_of("/\\");
  if (cut == std::string_view::npos) return {"", std::string(name)};
  // A name right under the root keeps the root as its directory.
  std::string_view dir = cut == 0 ? name.substr(0, 1) : name.substr(0, cut);
  return {std::string(dir), std::string(name.substr(cut + 1))};
}

bool HasWildcards(std::string_view part) {
  return part.find_first_of("*?") != std::string_view::npos;
}

int DeleteCommand(Disk& disk, const std::vector<std::string>& args) {
  if (args.empty()) {
    ConsoleWriteLine("Required parameter missing");
    return 1;
  }
  if (args.size() > 1) {
    ConsoleWriteLine("Too many parameters");
    return 1;
  }
  return DeleteFiles(disk, args[0]);
}

int DeleteFiles(Disk& disk, std::string_view name) {
  SplitName split = SplitDirectory(name);
  bool wildcards = HasWildcards(split.last);
  host::Matches matches = disk.MatchFiles(split.dir, split.last);
  int found = 0;
  for (const std::string& path : matches.paths) {
    // Without wildcards only the file the name resolves to is meant, not
    // every spelling of it that differs in case.
    if (!wildcards && !disk.SameFile(path, name)) continue;
    int error = disk.Delete(path);
    if (error == FileNotFound) continue;  // gone meanwhile
    ++found;
    if (error != NoError) ConsoleWriteLine("Access denied");
  }
  if (found == 0) ConsoleWriteLine("File not found");
  return 0;
}

}  // namespace ostrovan::tools
