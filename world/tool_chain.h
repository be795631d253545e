// The last step of a build: the packer and the shell build command run through
// the command interpreter, then the temporary files are deleted.
#pragma once

#include <string>
#include <string_view>

#include "common/program_run.h"
#include "world/world.h"

namespace ostrovan::world {

// A DOS command tail holds at most 126 characters.
inline constexpr std::size_t CommandTailLength = 126;
// Only this much of COMSPEC names the command interpreter.
inline constexpr std::size_t ComspecLength = 79;

// One start of the command interpreter named by COMSPEC (the host's own
// when it is not set) with "/C " and the command; keeps the outcome of the start in DosError. Gives
// the start's error and the interpreter's exit status, which is that of the command it ran.
host::ProgramRun RunThroughInterpreter(WorldDescription& world, std::string_view command);

// Runs the packer and the shell build command, then, unless NODL, deletes
// the wrapper, BaseName.INC and every .$$$ file; reports a failed last start
// and a packer or build command that failed, and then sets ToolChainFailed.
void RunToolChain(WorldDescription& world);

}  // namespace ostrovan::world
