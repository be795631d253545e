/*
 * Starts the sprite editor. It first answers a help or version request from the command line and
 * installs the break handler. Inside RunProgramBody it then opens the host disk, picks a machine
 * and runs the editor with the first command-line parameter as the file name. The editor state is
 * allocated on the heap and lives until the run ends.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/break.h"
#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "common/program_info.h"
#include "pc/machine.h"
#include "pc/open_machine.h"
#include "pc/window_machine.h"
#include "sprite/editor_state.h"
#include "sprite/main_loop.h"
#include "sprite/title.h"

namespace {

// The usage text, with the grid size from GraphSize in both the program name and the "NxN"
// dimensions.
std::string Help() {
  const std::string name = ostrovan::sprite::ProgramName(),
                    n = std::to_string(ostrovan::sprite::GraphSize);
  return "usage: " + name +
         " [GraphFile]\n"
         "Edits the " +
         n + "x" + n +
         " graphs of a graph file in a window; without a name it asks\n"
         "for one. F1 in the editor shows the keys. With SPRITE_SCRIPT naming a file,\n"
         "it runs without a window and takes its input from that file.\n";
}

// The script backend when SPRITE_SCRIPT names a script, otherwise the window.
std::unique_ptr<ostrovan::pc::Machine> ChooseMachine(ostrovan::Disk& disk) {
  const char* script = std::getenv("SPRITE_SCRIPT");
  // An empty SPRITE_SCRIPT counts as unset, so the window opens.
  if (script && *script)
    return ostrovan::pc::OpenScriptMachine(disk, script, ostrovan::sprite::ProgramName());
  return ostrovan::pc::OpenWindowMachine(ostrovan::sprite::ProgramName());
}

}  // namespace

int main(int argc, char** argv) {
  if (ostrovan::AnswerHelpOrVersion({argv + 1, argv + argc}, ostrovan::sprite::ProgramName(),
                                    Help()))
    return 0;
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgramBody([&] {
    ostrovan::Disk& disk = ostrovan::HostDisk();
    auto machine = ChooseMachine(disk);
    // A null machine ends the run with status 1 before any editor state is made.
    if (!machine) return 1;
    auto ed = std::make_unique<ostrovan::sprite::EditorState>();
    return ostrovan::sprite::RunEditor(*ed, *machine, disk, argc > 1 ? argv[1] : "");
  });
}
