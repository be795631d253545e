#include "common/break.h"
#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "level/level_converter.h"

int main(int argc, char** argv) {
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgram([&] {
    ostrovan::Disk& disk = ostrovan::HostDisk();
    ostrovan::level::LevelConverter lc(disk);
    return ostrovan::level::ConvertLevel(disk, lc, argc > 1 ? argv[1] : "");
  });
}
