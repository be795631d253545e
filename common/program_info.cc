#include "common/program_info.h"

#include "common/console.h"

namespace ostrovan {

// The build passes the project's version in, so that it is written down in
// one place only.
std::string_view ProjectVersion() {
  return OSTROVAN_VERSION;
}

bool AnswerHelpOrVersion(const std::vector<std::string>& args, std::string_view program,
                         std::string_view help) {
  if (args.size() != 1) return false;
  if (args[0] == "--help") {
    ConsoleWrite(help);
  } else if (args[0] == "--version") {
    ConsoleWrite(program);
    ConsoleWrite(" ");
    ConsoleWriteLine(ProjectVersion());
  } else {
    return false;
  }
  ConsoleFlush();
  return true;
}

}  // namespace ostrovan
