// The console operations every host shares; the break keys and the terminal
// are the host's (console_posix.cc, console_win32.cc).
#include <atomic>
#include <cstdio>

#include "common/byte_file.h"
#include "common/console.h"
#include "common/dos_error.h"

namespace ostrovan {
namespace {

// Set from a signal handler or, on Windows, from the console's own thread.
std::atomic<int> break_pending{0};
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

void RaiseBreak() { break_pending = 1; }

void CheckBreak() {
  if (!break_pending.exchange(0)) return;
  std::fputs("^C\n", stdout);
  std::fflush(stdout);
  throw ProgramStop{255};
}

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

void ConsoleFlush() { std::fflush(stdout); }

}  // namespace ostrovan
