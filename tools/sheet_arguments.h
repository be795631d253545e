// graphsheet's command line:
//   graphsheet export GRAPHFILE SHEET.png [--size 32|16] [--columns C] [--scale K]
//   graphsheet import SHEET.png GRAPHFILE [--size 32|16] [--scale K]
// A graph file shows its size by its header (sprite32 writes 128 zero bytes
// first, sprite16's first graph is never empty), so export may be left to
// read it, and so may an import that replaces a graph file; a sheet shows
// nothing of the kind, so an import into a new file is told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrovan::tools {

inline constexpr int DefaultColumns = 16;
inline constexpr int MaxColumns = 256;

inline constexpr std::string_view SheetUsage =
    "usage: graphsheet export GRAPHFILE SHEET.png [--size 32|16] [--columns C] [--scale K]\n"
    "       graphsheet import SHEET.png GRAPHFILE [--size 32|16] [--scale K]\n";

struct SheetArguments {
  bool export_sheet = false;  // export; else import
  std::string graph_name;
  std::string sheet_name;
  int size = 0;  // 0: read from the graph file
  int columns = DefaultColumns;
  int scale = 0;  // 0: export writes at 1, import finds the sheet's own
};

// Returns "" when the arguments are good, else the reason (without the
// program's name in front).
std::string ParseSheetArguments(const std::vector<std::string>& args, SheetArguments& parsed);

}  // namespace ostrovan::tools
