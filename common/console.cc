// The console operations every host shares; the terminal is the host's
// (console_posix.cc, console_win32.cc).
#include "common/console.h"

#include <cstdio>

#include "common/break.h"
#include "common/byte_file.h"

namespace ostrovan {

void ConsoleWrite(std::string_view text) {
  CheckBreak();
  FlushPendingWrites();
  // An empty view may carry no pointer at all, which fwrite must not get.
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

void ConsoleWriteLine(std::string_view line) {
  CheckBreak();
  FlushPendingWrites();
  if (!line.empty()) std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void ConsoleFlush() {
  std::fflush(stdout);
}

}  // namespace ostrovan
