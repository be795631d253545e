/*
 * Carries out one command: del runs in-process on the given disk, and any other name is looked up
 * as a program and run as a child, whose exit status is passed back.
 */
#include "tools/doscmd.h"

#include "common/ascii.h"
#include "common/console.h"
#include "common/program_run.h"
#include "tools/command_tail.h"
#include "tools/del_command.h"
#include "tools/program_lookup.h"

namespace ostrovan::tools {

int RunCommandTail(Disk& disk, std::string_view tail) {
  DosCommand command = ParseCommandTail(tail);
  if (!command.valid) {
    ConsoleWriteLine(DoscmdUsage);
    return 1;
  }
  if (EqualIgnoringCase(command.name, "del")) return DeleteCommand(disk, command.args);
  std::string path = FindProgram(disk, command.name, host::ProgramSearchPath());
  if (!path.empty()) {
    // The program writes to the same console: what we wrote comes first.
    ConsoleFlush();
    host::ProgramRun run = host::RunChildProgram(path, command.args);
    // A program that was found but could not be started gets the same answer as one that was never
    // found.
    if (run.error == 0) return run.status;
  }
  ConsoleWriteLine("Bad command or file name");
  return 1;
}

}  // namespace ostrovan::tools
