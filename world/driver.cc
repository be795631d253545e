/*
 * Runs the builder's steps in order. It resets the description, reads <base>.WLD and checks for
 * the graph and shell names. Then it stages the LOAD entries, writes the file list and the
 * wrapper, and runs the tool chain. Every path but the usage one leaves through FinishRun, which
 * throws; the only return is 0 after the usage text.
 */
#include "world/driver.h"

#include "common/console.h"
#include "common/names.h"
#include "world/file_list.h"
#include "world/finish_run.h"
#include "world/script_reader.h"
#include "world/staging.h"
#include "world/text_routines.h"
#include "world/tool_chain.h"
#include "world/wrapper.h"

namespace ostrovan::world {

void PrintSummary(const WorldDescription& world) {
  ConsoleWriteLine("Graph Name: " + world.GraphName.Str());
  ConsoleWriteLine("Comment   : " + world.Comment.Str());
  ConsoleWriteLine("Shell     : " + world.ShellName.Str());
  ConsoleWriteLine("Comp      : " + world.PackerCommand.Str());
  ConsoleWriteLine("Offset of the start of the Aux-files : " + IntToStr(world.AuxOffset).Str());
  ConsoleWriteLine("Offset2 for the Aux-Files : " + IntToStr(world.AuxOffset2).Str());
  ConsoleWriteLine("OS        : " + world.OsName.Str());
  ConsoleWriteLine(world.DeleteTemps ? "Del all temp files." : "Don't del temp files.");
  ConsoleWriteLine();
}

namespace {

void PrintBanner() {
  ConsoleWriteLine("Vorpane v0.32 by Korvanek");
  ConsoleWriteLine("Make a 92P/9XZ/89Z world for Ostrovan");
  ConsoleWriteLine();
}

void PrintUsage() {
  ConsoleWriteLine("Use Vorpane FileName.wld");
  ConsoleWriteLine("Code   : PLAY / NAME / SHLL / GRPH / LOAD / JUMP / JKEY / ADDO / BIGL");
  ConsoleWriteLine("Option : NODL / OFST / OFS2 / COMP / STOS");
}

}  // namespace

int BuildWorld(Disk& disk, WorldDescription& world, const std::vector<std::string>& parameters) {
  ConsoleClearScreen();
  // Clears what a former call left in `world`, including its entries and stub counter.
  world = WorldDescription{};
  PrintBanner();
  if (parameters.empty()) {
    PrintUsage();
    return 0;
  }

  world.BaseName = BaseNameOf(std::string_view(parameters[0]));
  // The second command word sets the shell first; a SHLL line in the script replaces it, since the
  // script is read afterwards.
  world.ShellName = parameters.size() > 1 ? std::string_view(parameters[1]) : std::string_view();
  world.PackerCommand = DefaultPackerCommand;

  world.ScriptName = world.BaseName;
  world.ScriptName.Append(".WLD");
  ConsoleWriteLine("Reading :" + world.ScriptName.Str());
  // With a non-empty name, FinishRun prints "File not found" and stops with status 1.
  if (!FileExists(disk, world.ScriptName)) FinishRun(world, world.ScriptName);

  ReadWorldScript(disk, world, world.ScriptName);
  // With no file name, FinishRun reports the first of the graph or shell names that is missing.
  if (world.GraphName.Empty() || world.ShellName.Empty()) FinishRun(world, {});
  PrintSummary(world);

  // Staging must come before the file list: it renames each LOAD entry to its .$$$ copy, and the
  // list writes entry names as they then stand.
  StageLoadEntries(disk, world);
  MakeFileList(disk, world);
  WriteAssemblyWrapper(disk, world);
  RunToolChain(world);
  // The names were checked above, so this stops with status 1 only if the tool chain failed, and 0
  // otherwise.
  FinishRun(world, {});
}

}  // namespace ostrovan::world
