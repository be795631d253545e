// Ctrl-Break: SIGINT (Ctrl-C in a terminal) or, on Windows, Ctrl-C and
// Ctrl-Break on the console. A break is noted when it comes and answered at
// the program's next console operation, which writes "^C" and a line end and
// ends the program with status 255. The handling is the host's
// (break_posix.cc, break_win32.cc, break_browser.cc).
#pragma once

#include <memory>

namespace ostrovan {

// Installs the Ctrl-Break handler. Call once at the start of a program.
void InstallBreakHandler();
// Ends the program as Ctrl-Break does when one is pending.
void CheckBreak();
// Raises Ctrl-Break as if the key had been pressed (for a window backend).
void RaiseBreak();
// A wait that a signal does not end (a window's wait for events) names a
// function that ends it; it is called, on a thread of its own, as soon as a
// Ctrl-Break arrives, and must be safe to call from any thread. Null stops
// the calls.
void SetBreakWaker(void (*wake)());

// While an outside program runs, the break keys are its business: for the
// life of this object they are set aside here (on POSIX, SIGINT and SIGQUIT
// are ignored, and the program gets them), then taken back as they were.
// Guards may nest.
class BreakSetAside {
 public:
  BreakSetAside();
  ~BreakSetAside();
  BreakSetAside(const BreakSetAside&) = delete;
  BreakSetAside& operator=(const BreakSetAside&) = delete;

 private:
  struct Saved;  // what the host had set before
  std::unique_ptr<Saved> saved_;
};

}  // namespace ostrovan
