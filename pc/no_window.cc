/*
 * Opening a window here only says on standard error that none exists, pointing to SPRITE_SCRIPT,
 * and returns null.
 */
#include <cstdio>

#include "pc/window_machine.h"

namespace ostrovan::pc {

std::unique_ptr<Machine> OpenWindowMachine(std::string_view title) {
  std::fprintf(
      stderr,
      "%.*s: no window is available in this build; set SPRITE_SCRIPT to run from a script\n",
      int(title.size()), title.data());
  return nullptr;
}

}  // namespace ostrovan::pc
