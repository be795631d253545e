// The break keys set aside while another program runs, and taken back as
// they were, however the guards nest.
#include <gtest/gtest.h>
#include <signal.h>

#include <optional>

#include "common/break.h"

namespace ostrovan {
namespace {

void (*Disposition(int signal))(int) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

void Marker(int) {}

TEST(BreakSetAside, IgnoresTheBreakKeysAndPutsBackWhatWasThere) {
  struct sigaction mine {
  }, old_int{}, old_quit{};
  mine.sa_handler = Marker;
  sigemptyset(&mine.sa_mask);
  sigaction(SIGINT, &mine, &old_int);
  sigaction(SIGQUIT, &mine, &old_quit);
  {
    std::optional<BreakSetAside> outer(std::in_place);
    EXPECT_EQ(Disposition(SIGINT), SIG_IGN);
    EXPECT_EQ(Disposition(SIGQUIT), SIG_IGN);
    {
      BreakSetAside inner;
      EXPECT_EQ(Disposition(SIGINT), SIG_IGN);
    }
    // The inner guard gives back what the outer one set.
    EXPECT_EQ(Disposition(SIGINT), SIG_IGN);
    outer.reset();
    EXPECT_EQ(Disposition(SIGINT), &Marker);
    EXPECT_EQ(Disposition(SIGQUIT), &Marker);
  }
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
}

}  // namespace
}  // namespace ostrovan
