/*
 * Entry point of doscmd: answers help or version, otherwise joins its arguments into one command
 * tail and carries it out on the host disk.
 */
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "common/program_info.h"
#include "common/words.h"
#include "tools/doscmd.h"

constexpr std::string_view Help =
    "usage: doscmd \"/C command args...\"\n"
    "Runs one command line for the world builder, as COMSPEC's interpreter: del NAME\n"
    "deletes the files NAME matches (* and ? allowed); any other command runs the\n"
    "program of that name from the current directory or PATH, ignoring case.\n";

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (ostrovan::AnswerHelpOrVersion(args, "doscmd", Help)) return 0;
  return ostrovan::RunProgramBody([&] {
    // The arguments are joined because ParseCommandTail takes the whole tail as one string,
    // beginning with "/C".
    return ostrovan::tools::RunCommandTail(ostrovan::HostDisk(), ostrovan::JoinWords(args));
  });
}
