#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "common/break_aside_posix.h"
#include "common/console.h"

namespace ostrovan {
namespace {

std::optional<host::BreakSetAside> set_aside;

void OnBreak(int) { RaiseBreak(); }

}  // namespace

void InstallBreakHandler() {
  struct sigaction sa {};
  sa.sa_handler = OnBreak;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
}

void TreatFileSizeLimitAsFullDisk() {
  // Ignored, the signal leaves the write to fail with EFBIG: error 101.
  signal(SIGXFSZ, SIG_IGN);
}

void SetBreakHandlingAside() {
  ConsoleFlush();
  set_aside.emplace();
}

void TakeBreakHandlingBack() { set_aside.reset(); }

void ConsoleClearScreen() {
  CheckBreak();
  if (isatty(STDOUT_FILENO)) std::fputs("\x1b[2J\x1b[H", stdout);
}

}  // namespace ostrovan
