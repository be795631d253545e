/*
 * Ends the run by throwing ProgramStop with the exit status, after printing at most one message.
 */
#include "world/finish_run.h"

#include <string>

#include "common/console.h"
#include "common/dos_error.h"

namespace ostrovan::world {

void FinishRun(const WorldDescription& world, std::string_view missing_file) {
  // The first check that applies prints its message and stops with 1, since FinishRunWith never
  // returns: a missing file, then the graph name, then the shell name.
  if (!missing_file.empty()) FinishRunWith("File not found : " + std::string(missing_file));
  if (world.GraphName.Empty())
    FinishRunWith("graph-file-name not found (example : GRPH graph.d32)");
  if (world.ShellName.Empty()) FinishRunWith("shell-file-name not found (example : shll fargo)");
  // With no message, the status comes from ToolChainFailed alone.
  throw ProgramStop{world.ToolChainFailed ? 1 : 0};
}

void FinishRunWith(std::string_view message) {
  ConsoleWriteLine(message);
  throw ProgramStop{1};
}

}  // namespace ostrovan::world
