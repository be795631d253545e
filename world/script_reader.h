// The world script reader: one keyword a line, into the world description.
#pragma once

#include <string_view>

#include "world/world.h"

namespace ostrovan {
class Disk;
}

namespace ostrovan::world {

// Reads the script line by line in capitals, up to its end, a Ctrl-Z or the
// 50th entry, and acts on each line's keyword. JUMP, JKEY and BIGL lines write
// their command stubs as they come. Prints "Void" for an empty line and
// "Can't understand :" with the keyword for a line it does not know.
void ReadWorldScript(Disk& disk, WorldDescription& world, std::string_view script_name);

}  // namespace ostrovan::world
