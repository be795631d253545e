#include "world/tool_chain.h"

#include "common/console.h"
#include "common/program_run.h"
#include "world/text_routines.h"

namespace ostrovan::world {

void RunThroughInterpreter(WorldDescription& world, std::string_view command) {
  std::string tail = "/C " + std::string(command);
  if (tail.size() > CommandTailLength) tail.resize(CommandTailLength);
  std::string interpreter = host::CommandInterpreter();
  if (interpreter.size() > ComspecLength) interpreter.resize(ComspecLength);
  world.DosError = std::int16_t(host::RunProgramFile(interpreter, {tail}, host::Search::kPathWhenBare).error);
}

void RunToolChain(WorldDescription& world) {
  ConsoleWriteLine("Starting " + world.PackerCommand.Str() + " & " + world.ShellName.Str());

  // The outside programs answer Ctrl-Break themselves while they run.
  SetBreakHandlingAside();
  RunThroughInterpreter(world, world.WorkLine);
  RunThroughInterpreter(world, world.ShellName.Str() + " " + world.BaseName.Str());
  if (world.DeleteTemps) {
    RunThroughInterpreter(world, "del " + world.BaseName.Str() + ".ASM");
    RunThroughInterpreter(world, "del " + world.BaseName.Str() + ".INC");
    RunThroughInterpreter(world, "del *.$$$");
  }
  TakeBreakHandlingBack();

  if (world.DosError != 0)
    ConsoleWriteLine("Could not execute COMMAND.COM, DosError :" +
                     IntToStr(world.DosError).Str());
}

}  // namespace ostrovan::world
