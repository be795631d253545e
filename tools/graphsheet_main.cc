/*
 * Entry point of graphsheet: hands the arguments after the program name to GraphSheet with the
 * host disk.
 */
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "tools/graphsheet.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return ostrovan::RunProgramBody(
      [&] { return ostrovan::tools::GraphSheet(ostrovan::HostDisk(), args); });
}
