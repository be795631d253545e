// Level staging: every LOAD file goes into the world as a staged copy, without
// its calculator header and with a tail of 0xFF bytes.
#pragma once

#include <string_view>

#include "world/world.h"

namespace ostrovan {
class Disk;
}

namespace ostrovan::world {

// The staged copy's name: the name before its first "." and ".$$$", cut to
// the length of an entry name.
EntryText StagedName(std::string_view load_name);

// Stages the LOAD entries in list order and renames each to its staged copy.
// Ends the run when a LOAD file is missing, when a LOAD line named no file,
// and when the staged copy would be the LOAD file itself.
void StageLoadEntries(Disk& disk, WorldDescription& world);

}  // namespace ostrovan::world
