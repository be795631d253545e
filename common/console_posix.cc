/*
 * Clears the screen with ANSI escapes, only when standard output is a terminal.
 */
#include <unistd.h>

#include <cstdio>

#include "common/break.h"
#include "common/console.h"

namespace ostrovan {

void ConsoleClearScreen() {
  CheckBreak();
  if (isatty(STDOUT_FILENO)) std::fputs("\x1b[2J\x1b[H", stdout);
}

}  // namespace ostrovan
