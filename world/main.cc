/*
 * The program's entry point. It answers a help or version request and installs the break handler.
 * It then runs BuildWorld on the host disk inside RunProgramBody, which turns the run's end into
 * the exit status.
 */
#include <string>
#include <vector>

#include "common/break.h"
#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "common/program_info.h"
#include "common/words.h"
#include "world/driver.h"

constexpr std::string_view Help =
    "usage: Vorpane World[.wld] [BuildCommand]\n"
    "Builds the world that the script World.WLD in the current directory describes:\n"
    "writes the files it needs, then packs them and runs BuildCommand (or the\n"
    "script's SHLL command) through the command interpreter that COMSPEC names.\n";

int main(int argc, char** argv) {
  // Drops the program's own name and keeps only its arguments.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (ostrovan::AnswerHelpOrVersion(args, "Vorpane", Help)) return 0;
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgramBody([&] {
    // A static local: the one description lives for the rest of the program.
    static ostrovan::world::WorldDescription world;
    // The arguments are joined into one tail and split again, so BuildWorld gets the words of that
    // tail.
    return ostrovan::world::BuildWorld(ostrovan::HostDisk(), world,
                                       ostrovan::SplitWords(ostrovan::JoinWords(args)));
  });
}
