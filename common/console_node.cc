// The terminal under node: the C library's isatty says yes for every
// standard stream there, so node is asked.
#include <emscripten.h>

#include <cstdio>

#include "common/break.h"
#include "common/console.h"

namespace ostrovan {
namespace {

EM_JS(int, ostrovan_node_stdout_is_terminal, (), { return require('tty').isatty(1) ? 1 : 0; });

}  // namespace

void ConsoleClearScreen() {
  CheckBreak();
  if (ostrovan_node_stdout_is_terminal()) std::fputs("\x1b[2J\x1b[H", stdout);
}

}  // namespace ostrovan
