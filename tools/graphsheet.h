// graphsheet: a graph file to a PNG sprite sheet and back.
//   graphsheet export GRAPHFILE SHEET.png --size 32|16 [--columns C] [--scale K]
//   graphsheet import SHEET.png GRAPHFILE --size 32|16
// A graph file does not say which editor build wrote it, so --size is always
// given, never guessed.
#pragma once

#include <string>
#include <vector>

namespace ostrovan {
class Disk;
}

namespace ostrovan::tools {

inline constexpr int DefaultColumns = 16;
inline constexpr int MaxColumns = 256;
inline constexpr int MaxScale = 32;

struct SheetArguments {
  bool export_sheet = false;  // export; else import
  std::string graph_name;
  std::string sheet_name;
  int size = 0;
  int columns = DefaultColumns;
  int scale = 1;
};

// Returns "" when the arguments are good, else the reason (without the
// program's name in front).
std::string ParseSheetArguments(const std::vector<std::string>& args, SheetArguments& parsed);

// Each gives "" with `report` set to the line for the console, or the
// reason it failed, with nothing written. `warning` names graphs that could
// not be stored.
struct SheetRun {
  std::string failure;
  std::string warning;
  std::string report;
};
SheetRun ExportSheet(Disk& disk, const SheetArguments& args);
SheetRun ImportSheet(Disk& disk, const SheetArguments& args);

// The whole run: the report on the console, warnings and failures on
// standard error. Returns the exit status, 0 or 1.
int GraphSheet(Disk& disk, const std::vector<std::string>& args);

}  // namespace ostrovan::tools
