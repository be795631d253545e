#include "world/finish_run.h"

#include <string>

#include "common/console.h"
#include "common/dos_error.h"

namespace ostrovan::world {

void FinishRun(const WorldDescription& world, std::string_view missing_file) {
  if (!missing_file.empty())
    ConsoleWriteLine("File not found : " + std::string(missing_file));
  else if (world.GraphName.Empty())
    ConsoleWriteLine("graph-file-name not found (example : GRPH graph.d32)");
  else if (world.ShellName.Empty())
    ConsoleWriteLine("shell-file-name not found (example : shll fargo)");
  throw ProgramStop{0};
}

void FinishRunWith(std::string_view message) {
  ConsoleWriteLine(message);
  throw ProgramStop{0};
}

}  // namespace ostrovan::world
