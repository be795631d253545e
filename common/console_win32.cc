// The Windows console's screen.
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "common/break.h"
#include "common/console.h"

namespace ostrovan {

void ConsoleClearScreen() {
  CheckBreak();
  if (!_isatty(_fileno(stdout))) return;
  std::fflush(stdout);
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // Consoles that take escape sequences clear as a terminal does; older
  // ones are cleared through the console's own calls.
  if (GetConsoleMode(out, &mode) &&
      SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    std::fputs("\x1b[2J\x1b[H", stdout);
    return;
  }
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return;
  DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y), done = 0;
  COORD home{0, 0};
  FillConsoleOutputCharacterA(out, ' ', cells, home, &done);
  FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &done);
  SetConsoleCursorPosition(out, home);
}

}  // namespace ostrovan
