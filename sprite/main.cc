#include <cstdlib>
#include <memory>

#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "pc/machine.h"
#include "pc/open_machine.h"
#include "pc/window_machine.h"
#include "sprite/editor_state.h"
#include "sprite/main_loop.h"
#include "sprite/title.h"

namespace {

// The script backend when SPRITE_SCRIPT names a script, otherwise the window.
std::unique_ptr<ostrovan::pc::Machine> ChooseMachine(ostrovan::Disk& disk) {
  const char* script = std::getenv("SPRITE_SCRIPT");
  if (script && *script) return ostrovan::pc::OpenScriptMachine(disk, script, ostrovan::sprite::ProgramName());
  return ostrovan::pc::OpenWindowMachine(ostrovan::sprite::ProgramName());
}

}  // namespace

int main(int argc, char** argv) {
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgram([&] {
    ostrovan::Disk& disk = ostrovan::HostDisk();
    auto machine = ChooseMachine(disk);
    if (!machine) return 1;
    auto ed = std::make_unique<ostrovan::sprite::EditorState>();
    return ostrovan::sprite::RunEditor(*ed, *machine, disk, argc > 1 ? argv[1] : "");
  });
}
