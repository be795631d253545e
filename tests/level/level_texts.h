// What the converter's tests expect on the console and in its input.
#pragma once

#include <string>

namespace ostrovan::level {

inline const std::string Banner =
    "Convert a 92P/9XZ/89Z level-file to LVL File for Ostrovan\n"
    "Version 1.00 by Korvanek\n"
    "\n";
inline const std::string Marker(10, '\x98');

}  // namespace ostrovan::level
