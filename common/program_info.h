// --help and --version, which every program answers alike: as the only
// argument, the text goes to standard output and the program ends with 0,
// before it opens a file or a window. Any other command line is the
// program's own, so a file really named --help is still reached as
// ./--help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrovan {

// The tool set's version, one for every program.
std::string_view ProjectVersion();

// When `args` (the arguments after the program's name) is just --help or
// just --version, writes `help` or "PROGRAM VERSION" and a line end to the
// console and gives true.
bool AnswerHelpOrVersion(const std::vector<std::string>& args, std::string_view program,
                         std::string_view help);

}  // namespace ostrovan
