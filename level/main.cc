#include "common/console.h"
#include "common/dos_error.h"
#include "level/level_converter.h"

int main(int argc, char** argv) {
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgram([&] {
    ostrovan::level::LevelConverter lc;
    return ostrovan::level::ConvertLevel(lc, argc > 1 ? argv[1] : "");
  });
}
