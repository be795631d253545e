// squish92, the packer: stores every file of a list, in list order, as a
// 16-bit big-endian length, the file's bytes and one 0x00 after an odd
// length, so that every record starts at an even offset for the 68000. No
// header, no count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrovan {
class Disk;
}

namespace ostrovan::tools {

inline constexpr std::int64_t MaxPackedFileSize = 65535;
// Longer list lines cannot name a file on any host; they are refused.
inline constexpr std::size_t MaxListLine = 4096;

struct PackerArguments {
  std::string list_name;  // after the "@"
  std::string out_name;
};

// Takes exactly `-n @LIST OUT`. Returns "" when the arguments are good, else
// the reason (without the program's name in front).
std::string ParsePackerArguments(const std::vector<std::string>& args, PackerArguments& parsed);

struct PackResult {
  bool ok = false;
  std::string failure;  // the reason, when not ok; empty when already reported
  int files = 0;
  std::int64_t bytes = 0;  // size of the packed world file
};

// Packs the files LIST names into OUT. On failure OUT is left as it was.
PackResult PackFiles(Disk& disk, std::string_view list_name, std::string_view out_name);

// The whole run: the success line on the console, or one failure line on
// standard error. Returns the exit status, 0 or 1.
int Squish92(Disk& disk, const std::vector<std::string>& args);

}  // namespace ostrovan::tools
