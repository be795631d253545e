// Vorpane's driver: the order of the build steps, from the command line to the
// closing step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace ostrovan {
class Disk;
}

namespace ostrovan::world {

// Prints the nine lines of the summary block.
void PrintSummary(const WorldDescription& world);

// The whole run, on `disk`; ends through FinishRun (or a stop), or returns 0
// after the usage text. `parameters` are the words of the command tail.
int BuildWorld(Disk& disk, WorldDescription& world, const std::vector<std::string>& parameters);

}  // namespace ostrovan::world
