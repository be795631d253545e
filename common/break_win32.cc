// Ctrl-C and Ctrl-Break on a Windows console. The console calls the handler
// on a thread of its own; the program answers at its next console operation,
// as on every host.
#include <windows.h>

#include <atomic>

#include "common/break.h"

namespace ostrovan {
namespace {

// While an outside program runs the keys are its own: it is attached to the
// same console and gets them. Counted, since a run may be set aside inside
// another. The ignore flag of SetConsoleCtrlHandler(NULL, TRUE) is not used:
// it would be inherited by the programs started.
std::atomic<int> aside{0};
std::atomic<void (*)()> waker{nullptr};

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (aside == 0) {
    RaiseBreak();
    // The handler already runs on a thread of its own: wake a waiting window
    // from here.
    if (void (*wake)() = waker.load()) wake();
  }
  return TRUE;
}

}  // namespace

void InstallBreakHandler() {
  SetConsoleCtrlHandler(OnControl, TRUE);
}

// Nothing of the host's to keep: the count is this file's own.
struct BreakSetAside::Saved {};

BreakSetAside::BreakSetAside() {
  ++aside;
}

BreakSetAside::~BreakSetAside() {
  --aside;
}

void SetBreakWaker(void (*wake)()) {
  waker.store(wake);
}

}  // namespace ostrovan
