// The closing step: every run but the usage one ends here.
#pragma once

#include <string_view>

#include "world/world.h"

namespace ostrovan::world {

// Prints the one message the end of the run calls for (a missing file, a
// missing graph or shell name, or nothing) and ends the program: status 1
// when there was a message or the tool chain failed, so that a script or a
// Makefile calling the builder sees the failure; 0 otherwise.
[[noreturn]] void FinishRun(const WorldDescription& world, std::string_view missing_file);

// Ends the run with status 1 after a message of its own: the ends the builder
// adds to keep a user's file from harm or to name a mistake in the script.
[[noreturn]] void FinishRunWith(std::string_view message);

}  // namespace ostrovan::world
