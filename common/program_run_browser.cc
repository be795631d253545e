// Starting programs in the browser: a page has no processes, so no other
// program ever starts and none is found to start. Nothing ends a program for
// the size of a file it writes there either.
#include "common/dos_error.h"
#include "common/program_run.h"

namespace ostrovan::host {

const char SearchPathSeparator = ':';

std::vector<std::string> FoldersBeforePath() {
  return {};
}

// The one process of the page.
int ProcessId() {
  return 1;
}

std::string CommandInterpreter(const std::optional<std::string>& comspec) {
  return comspec.value_or("");
}

bool IsProgramFile(const std::string&) {
  return false;
}

ProgramRun RunChildProgram(const std::string&, const std::vector<std::string>&, Search) {
  ProgramRun run;
  run.error = FileNotFound;
  return run;
}

void TreatFileSizeLimitAsFullDisk() {}

}  // namespace ostrovan::host
