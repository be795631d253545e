// Where the interpreter finds the program a command names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrovan {
class Disk;
}

namespace ostrovan::tools {

// The host path of the program `name` names, or "" when there is none. A
// name with a directory part is taken as it stands; a plain name is looked
// up in the current directory, then in each directory of `search_path` in
// turn. In each directory the disk takes the exact spelling first, then the
// entry equal ignoring case, so `BUILD` finds `build`. Only an executable
// regular file counts; anything else there sends the search on.
std::string FindProgram(Disk& disk, std::string_view name,
                        const std::vector<std::string>& search_path);

}  // namespace ostrovan::tools
