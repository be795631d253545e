// Ctrl-Break in the browser. A page has no terminal to send SIGINT and no
// threads to wake a wait with: the break comes only from the editor's own
// window (Ctrl+C, Ctrl+Break), which raises it itself. No outside program
// ever runs there either, so there is nothing to set aside for one.
#include "common/break.h"

namespace ostrovan {

void InstallBreakHandler() {}

struct BreakSetAside::Saved {};

BreakSetAside::BreakSetAside() = default;

BreakSetAside::~BreakSetAside() = default;

void SetBreakWaker(void (*)()) {}

}  // namespace ostrovan
