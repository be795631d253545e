// Starting another program the DOS way: one command tail, the caller's
// environment, current directory and console, and a wait for its end.
#pragma once

#include <string>
#include <string_view>

namespace ostrovan::host {

// The value of an environment variable; empty when it is not set.
std::string GetEnvironment(std::string_view name);

// Starts `program` with `tail` as its one argument and waits for it to end.
// A program name without "/" is searched on PATH. Gives 0 when the program
// started, else the DOS error of the start: 2 not found (an empty name
// included), 5 not executable, 8 out of memory, 11 not a program. The
// program's own exit status is not looked at. SIGINT and SIGQUIT are put back
// to their defaults in the program, whatever the caller does with them.
int StartProgram(std::string_view program, std::string_view tail);

}  // namespace ostrovan::host
