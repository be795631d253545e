// The script backend's entry point: the machine a program runs on when it is
// driven by a script file instead of a person at a window.
#pragma once

#include <memory>
#include <string_view>

#include "common/disk.h"
#include "pc/machine.h"

namespace ostrovan::pc {

// Reads the script `script_name` from `disk` and returns a machine that
// plays it, its shots and titles written to the same disk; `title` is the
// window title it starts with. Null, after saying why on standard error, when
// the script cannot be read; a script with a fault in it stops the program
// with status 2 before anything runs.
std::unique_ptr<Machine> OpenScriptMachine(Disk& disk, std::string_view script_name,
                                           std::string_view title);

}  // namespace ostrovan::pc
