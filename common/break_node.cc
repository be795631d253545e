// Ctrl-Break under node. The program runs in a worker thread, busy, so a
// signal handler of its own would never get its turn: the launcher's main
// thread takes SIGINT and notes it in memory shared with the worker
// (node/run-program.js), and the program looks there at each console
// operation. The shared words: [0] a break is pending, [1] how many outside
// programs are running (the break keys are theirs then), [2] the handler is
// installed (before that SIGINT ends the process, as it does a native one).
#include <cstdio>

#include "common/break.h"
#include "common/dos_error.h"

// node/host_library.js
extern "C" int ostrovan_node_break_word(int index, int add, int exchange_with);

namespace ostrovan {
namespace {

int break_raised = 0;

constexpr int Pending = 0, Aside = 1, Installed = 2;

}  // namespace

void InstallBreakHandler() {
  ostrovan_node_break_word(Installed, 0, 1);
}

void RaiseBreak() {
  break_raised = 1;
}

void CheckBreak() {
  int pending = ostrovan_node_break_word(Pending, 0, 0);
  if (!pending && !break_raised) return;
  break_raised = 0;
  std::fputs("^C\n", stdout);
  std::fflush(stdout);
  throw ProgramStop{255};
}

struct BreakSetAside::Saved {};

BreakSetAside::BreakSetAside() {
  ostrovan_node_break_word(Aside, 1, -1);
}

BreakSetAside::~BreakSetAside() {
  ostrovan_node_break_word(Aside, -1, -1);
}

// No wait here is ended by anything but its own input.
void SetBreakWaker(void (*)()) {}

}  // namespace ostrovan
