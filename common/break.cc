// The break every host shares: noting it and answering it. Catching it is
// the host's (break_posix.cc, break_win32.cc, break_browser.cc).
#include "common/break.h"

#include <atomic>
#include <cstdio>

#include "common/dos_error.h"

namespace ostrovan {
namespace {

// Set from a signal handler or, on Windows, from the console's own thread.
std::atomic<int> break_pending{0};
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

void RaiseBreak() {
  break_pending = 1;
}

void CheckBreak() {
  if (!break_pending.exchange(0)) return;
  std::fputs("^C\n", stdout);
  std::fflush(stdout);
  throw ProgramStop{255};
}

}  // namespace ostrovan
