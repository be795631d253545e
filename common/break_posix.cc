// Ctrl-Break on a POSIX host: SIGINT, noted by its handler.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "common/break.h"
#include "common/posix_calls.h"

namespace ostrovan {
namespace {

// The waker: the signal handler may only write to a pipe, so a thread reads
// the pipe and calls the waker outside the handler.
std::atomic<int> wake_pipe{-1};
std::atomic<void (*)()> waker{nullptr};
static_assert(std::atomic<int>::is_always_lock_free);

void OnBreak(int) {
  RaiseBreak();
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
  if (!host::OpenCloseOnExecPipe(fds)) return false;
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

struct BreakSetAside::Saved {
  struct sigaction int_action {
  }, quit_action{};
};

BreakSetAside::BreakSetAside() : saved_(std::make_unique<Saved>()) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &saved_->int_action);
  sigaction(SIGQUIT, &ignore, &saved_->quit_action);
}

BreakSetAside::~BreakSetAside() {
  sigaction(SIGINT, &saved_->int_action, nullptr);
  sigaction(SIGQUIT, &saved_->quit_action, nullptr);
}

void SetBreakWaker(void (*wake)()) {
  static bool started = false;
  if (wake && !started) started = StartWakerThread();
  waker.store(wake);
}

}  // namespace ostrovan
