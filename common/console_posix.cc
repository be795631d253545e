#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "common/console.h"

namespace ostrovan {
namespace {

struct sigaction saved_int, saved_quit;

void OnBreak(int) { RaiseBreak(); }

}  // namespace

void InstallBreakHandler() {
  struct sigaction sa {};
  sa.sa_handler = OnBreak;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
}

void SetBreakHandlingAside() {
  ConsoleFlush();
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &saved_int);
  sigaction(SIGQUIT, &ignore, &saved_quit);
}

void TakeBreakHandlingBack() {
  sigaction(SIGINT, &saved_int, nullptr);
  sigaction(SIGQUIT, &saved_quit, nullptr);
}

void ConsoleClearScreen() {
  CheckBreak();
  if (isatty(STDOUT_FILENO)) std::fputs("\x1b[2J\x1b[H", stdout);
}

}  // namespace ostrovan
