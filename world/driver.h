// Vorpane's driver: the order of the build steps, from the command line to the
// closing step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace ostrovan::world {

// The parameters as DOS hands them over: the command tail split at blanks and
// tabs, with no quoting, so empty words vanish.
std::vector<std::string> SplitParameters(const std::vector<std::string>& args);

// Prints the nine lines of the summary block.
void PrintSummary(const WorldDescription& world);

// The whole run; ends through FinishRun (or a stop), or returns 0 after the
// usage text.
int BuildWorld(WorldDescription& world, const std::vector<std::string>& parameters);

}  // namespace ostrovan::world
