// Ctrl-C and Ctrl-Break on a Windows console. The console calls the handler
// on a thread of its own; the program answers at its next console operation,
// as on every host.
#include <windows.h>
#include <io.h>

#include <atomic>
#include <cstdio>

#include "common/console.h"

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

void InstallBreakHandler() { SetConsoleCtrlHandler(OnControl, TRUE); }

// Windows ends no program for the size of a file it writes: a write that
// does not fit fails as a full disk does.
void TreatFileSizeLimitAsFullDisk() {}

void SetBreakHandlingAside() {
  ConsoleFlush();
  ++aside;
}

void TakeBreakHandlingBack() {
  if (aside > 0) --aside;
}

void SetBreakWaker(void (*wake)()) { waker.store(wake); }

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
