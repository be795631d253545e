// What the packer needs: the build include, its command line and the list of
// files it packs.
#pragma once

#include "world/world.h"

namespace ostrovan {
class Disk;
}

namespace ostrovan::world {

inline constexpr char FileListName[] = "filelist.$$$";
inline constexpr char BuildIncludeName[] = "os.h";

// Writes os.h with the OS symbol; only called when the script named one.
void WriteBuildInclude(Disk& disk, const WorldDescription& world);

// Writes os.h when STOS was given, leaves the packer command line in WorkLine,
// writes filelist.$$$ (the graph file, then every entry in order) and echoes
// each entry as kind-name.
void MakeFileList(Disk& disk, WorldDescription& world);

}  // namespace ostrovan::world
