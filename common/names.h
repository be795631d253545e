// Helpers on file names that every program shares.
#pragma once

#include <string>
#include <string_view>

namespace ostrovan {

class Disk;

// The characters before the first "." anywhere in the name, directories
// included; the whole name when it holds no ".".
std::string_view StripExtension(std::string_view name);

// True when the name is not empty and names a file that can be opened for
// reading. A read-only file exists; a directory does not. Prints nothing and
// never stops the program.
bool FileExists(Disk& disk, std::string_view name);

}  // namespace ostrovan
