/*
 * Runs squish92 as a command: the arguments after the program's name go first to the shared help
 * and version check, and only when that does not answer them to Squish92 on the host's disk.
 */
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "common/program_info.h"
#include "tools/squish92.h"

constexpr std::string_view Help =
    "usage: squish92 -n @LIST OUT\n"
    "Packs the files that the text file LIST names, one a line, into OUT: each as\n"
    "its length (16 bits, big-endian), its bytes, and a zero byte after an odd length.\n";

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // A request for help or the version is answered here and ends with status 0, before any list is
  // opened.
  if (ostrovan::AnswerHelpOrVersion(args, "squish92", Help)) return 0;
  return ostrovan::RunProgramBody(
      [&] { return ostrovan::tools::Squish92(ostrovan::HostDisk(), args); });
}
