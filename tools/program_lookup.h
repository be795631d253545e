// Where the interpreter finds the program a command names.
#pragma once

#include <string>
#include <string_view>

namespace ostrovan::tools {

// The host path of the program `name` names, or "" when there is none. A
// name with a directory part is taken as it stands; a plain name is looked
// up in the current directory, then in each directory of the search path.
// In each directory the resolver takes the exact spelling first, then the
// entry equal ignoring case, so `BUILD` finds `build`. Only an executable
// regular file counts; anything else there sends the search on.
std::string FindProgram(std::string_view name);

}  // namespace ostrovan::tools
