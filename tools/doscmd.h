// doscmd, the command interpreter the world builder starts with "/C" and one
// command. The command never reaches a Unix shell.
#pragma once

#include <string_view>

namespace ostrovan {
class Disk;
}

namespace ostrovan::tools {

inline constexpr std::string_view DoscmdUsage = "usage: doscmd /C command";

// Carries out one command tail and gives the interpreter's exit status: the
// status of the program it ran, del's own, or 1 for a tail it cannot take.
// del works on `disk`.
int RunCommandTail(Disk& disk, std::string_view tail);

}  // namespace ostrovan::tools
