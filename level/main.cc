/*
 * Entry point of ZAMBRIL: a help or version request is answered and ends the run; otherwise the
 * break handler is installed and ConvertLevel runs on the host disk.
 */
#include <string>
#include <vector>

#include "common/break.h"
#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "common/program_info.h"
#include "level/level_converter.h"

constexpr std::string_view Help =
    "usage: ZAMBRIL FileName.9xz\n"
    "Finds the level in a calculator file (92P, 9XZ or 89Z) and writes it beside\n"
    "the file as FileName.LVL.\n";

int main(int argc, char** argv) {
  if (ostrovan::AnswerHelpOrVersion({argv + 1, argv + argc}, "ZAMBRIL", Help)) return 0;
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgramBody([&] {
    ostrovan::Disk& disk = ostrovan::HostDisk();
    ostrovan::level::LevelConverter lc(disk);
    // Only argv[1] is passed; with none, the empty text makes ConvertLevel print its usage line.
    return ostrovan::level::ConvertLevel(disk, lc, argc > 1 ? argv[1] : "");
  });
}
