#include <memory>

#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "pc/machine.h"
#include "sprite/editor_state.h"
#include "sprite/main_loop.h"
#include "sprite/title.h"

int main(int argc, char** argv) {
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgram([&] {
    auto machine = ostrovan::pc::OpenMachine(ostrovan::sprite::ProgramName());
    if (!machine) return 1;
    auto ed = std::make_unique<ostrovan::sprite::EditorState>();
    return ostrovan::sprite::RunEditor(*ed, *machine, ostrovan::HostDisk(), argc > 1 ? argv[1] : "");
  });
}
