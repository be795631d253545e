// The terminal under node: the C library's isatty says yes for every
// standard stream there, so node is asked.
#include <cstdio>

#include "common/break.h"
#include "common/console.h"

extern "C" int ostrovan_node_stdout_is_terminal();  // node/host_library.js

namespace ostrovan {

void ConsoleClearScreen() {
  CheckBreak();
  if (ostrovan_node_stdout_is_terminal()) std::fputs("\x1b[2J\x1b[H", stdout);
}

}  // namespace ostrovan
