#include <string>
#include <vector>

#include "common/break.h"
#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "common/words.h"
#include "world/driver.h"

int main(int argc, char** argv) {
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgram([&] {
    static ostrovan::world::WorldDescription world;
    std::vector<std::string> args(argv + 1, argv + argc);
    return ostrovan::world::BuildWorld(ostrovan::HostDisk(), world,
                                       ostrovan::SplitWords(ostrovan::JoinWords(args)));
  });
}
