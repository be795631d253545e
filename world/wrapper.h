// The assembly wrapper: the calculator program that hands the packed world to
// the engine library.
#pragma once

#include "world/world.h"

namespace ostrovan {
class Disk;
}

namespace ostrovan::world {

// Writes BaseName.ASM in the current directory, with the add-on lines when the
// script named an add-on.
void WriteAssemblyWrapper(Disk& disk, const WorldDescription& world);

}  // namespace ostrovan::world
