#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include "common/break_aside_posix.h"
#include "common/byte_file.h"
#include "common/console.h"
#include "common/dos_error.h"

namespace ostrovan {
namespace {

volatile std::sig_atomic_t break_pending = 0;
std::optional<host::BreakSetAside> set_aside;

void OnBreak(int) { break_pending = 1; }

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

void RaiseBreak() { break_pending = 1; }

void CheckBreak() {
  if (!break_pending) return;
  break_pending = 0;
  std::fputs("^C\n", stdout);
  std::fflush(stdout);
  throw ProgramStop{255};
}

void ConsoleClearScreen() {
  CheckBreak();
  if (isatty(STDOUT_FILENO)) std::fputs("\x1b[2J\x1b[H", stdout);
}

void ConsoleWrite(std::string_view text) {
  CheckBreak();
  FlushPendingWrites();
  // An empty view may carry no pointer at all, which fwrite must not get.
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

void ConsoleWriteLine(std::string_view line) {
  CheckBreak();
  FlushPendingWrites();
  if (!line.empty()) std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void ConsoleFlush() { std::fflush(stdout); }

}  // namespace ostrovan
