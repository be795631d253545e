#include "world/tool_chain.h"

#include <optional>
#include <string>

#include "common/break.h"
#include "common/console.h"
#include "common/program_run.h"
#include "world/text_routines.h"

namespace ostrovan::world {
namespace {

// The step is named as the "Starting" line names it, so that the user sees
// which of the two failed.
void ReportFailedRun(WorldDescription& world, const std::string& step, int status) {
  if (status == 0) return;
  ConsoleWriteLine(step + " failed (exit " + std::to_string(status) + ")");
  world.ToolChainFailed = true;
}

}  // namespace

host::ProgramRun RunThroughInterpreter(WorldDescription& world, std::string_view command) {
  std::string tail = "/C " + std::string(command);
  if (tail.size() > CommandTailLength) tail.resize(CommandTailLength);
  std::optional<std::string> comspec = host::FindEnvironment("COMSPEC");
  if (comspec && comspec->size() > ComspecLength) comspec->resize(ComspecLength);
  const std::string interpreter = host::CommandInterpreter(comspec);
  host::ProgramRun run = host::RunChildProgram(interpreter, {tail}, host::Search::PathWhenBare);
  world.DosError = std::int16_t(run.error);
  return run;
}

void RunToolChain(WorldDescription& world) {
  ConsoleWriteLine("Starting " + world.PackerCommand.Str() + " & " + world.ShellName.Str());

  // The outside programs answer Ctrl-Break themselves while they run; what
  // was written here comes before what they write.
  ConsoleFlush();
  std::optional<BreakSetAside> break_aside(std::in_place);
  const host::ProgramRun packer = RunThroughInterpreter(world, world.WorkLine);
  const host::ProgramRun build =
      RunThroughInterpreter(world, world.ShellName.Str() + " " + world.BaseName.Str());
  // A delete that finds nothing is no failure of the build: their statuses
  // are not looked at.
  if (world.DeleteTemps) {
    RunThroughInterpreter(world, "del " + world.BaseName.Str() + ".ASM");
    RunThroughInterpreter(world, "del " + world.BaseName.Str() + ".INC");
    RunThroughInterpreter(world, "del *.$$$");
  }
  break_aside.reset();

  if (world.DosError != 0) {
    ConsoleWriteLine("Could not execute COMMAND.COM, DosError :" + IntToStr(world.DosError).Str());
    world.ToolChainFailed = true;
  }
  // Only the last start is reported, as DosError always was; but a packer or
  // build command that never started built nothing, even when a later
  // clean-up start went through.
  if (packer.error != 0 || build.error != 0) world.ToolChainFailed = true;
  ReportFailedRun(world, "Packer " + world.PackerCommand.Str(), packer.status);
  ReportFailedRun(world, "Build command " + world.ShellName.Str(), build.status);
}

}  // namespace ostrovan::world
