// graphsheet: a graph file to a PNG sprite sheet and back.
#pragma once

#include <string>
#include <vector>

#include "tools/sheet_arguments.h"

namespace ostrovan {
class Disk;
}

namespace ostrovan::tools {

// Each gives "" with `report` set to the line for the console, or the
// reason it failed, with nothing written.
struct SheetRun {
  std::string failure;
  std::string report;
  bool show_usage = false;  // the failure is the command line's
};
SheetRun ExportSheet(Disk& disk, const SheetArguments& args);
SheetRun ImportSheet(Disk& disk, const SheetArguments& args);

// The whole run: the report on the console, failures on standard error.
// Returns the exit status, 0 or 1.
int GraphSheet(Disk& disk, const std::vector<std::string>& args);

}  // namespace ostrovan::tools
