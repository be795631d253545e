// The break keys set aside while another program runs: SIGINT and SIGQUIT
// are ignored here (the program gets them) until the object goes, which puts
// back what was set before.
#pragma once

#include <signal.h>

namespace ostrovan::host {

class BreakSetAside {
 public:
  BreakSetAside() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &saved_int_);
    sigaction(SIGQUIT, &ignore, &saved_quit_);
  }
  ~BreakSetAside() {
    sigaction(SIGINT, &saved_int_, nullptr);
    sigaction(SIGQUIT, &saved_quit_, nullptr);
  }
  BreakSetAside(const BreakSetAside&) = delete;
  BreakSetAside& operator=(const BreakSetAside&) = delete;

 private:
  struct sigaction saved_int_ {}, saved_quit_ {};
};

}  // namespace ostrovan::host
