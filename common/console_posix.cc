#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <thread>

#include "common/byte_file.h"
#include "common/console.h"
#include "common/dos_error.h"

namespace ostrovan {
namespace {

volatile std::sig_atomic_t break_pending = 0;
struct sigaction saved_int, saved_quit;

// The waker: the signal handler may only write to a pipe, so a thread reads
// the pipe and calls the waker outside the handler.
std::atomic<int> wake_pipe{-1};
std::atomic<void (*)()> waker{nullptr};
static_assert(std::atomic<int>::is_always_lock_free);

void OnBreak(int) {
  break_pending = 1;
  int fd = wake_pipe.load();
  if (fd >= 0) {
    int saved = errno;
    (void)!write(fd, "", 1);
    errno = saved;
  }
}

void CallWakerOnBreak(int fd) {
  char c;
  for (;;) {
    ssize_t got = read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    if (void (*wake)() = waker.load()) wake();
  }
}

// Starts the thread once; it waits for the rest of the program's life.
bool StartWakerThread() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  // A full pipe already holds a wake-up: the handler must never block on it.
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  // The signal stays with the program's own thread, so that its waits and
  // reads see it as before.
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  std::thread(CallWakerOnBreak, fds[0]).detach();
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  wake_pipe.store(fds[1]);
  return true;
}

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

void RaiseBreak() { break_pending = 1; }

void SetBreakWaker(void (*wake)()) {
  static bool started = false;
  if (wake && !started) started = StartWakerThread();
  waker.store(wake);
}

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
