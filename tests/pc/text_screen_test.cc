// The 80x25 text screen model behind text-mode shots.
#include <gtest/gtest.h>

#include "pc/text_screen.h"

namespace ostrovan::pc {
namespace {

TEST(TextScreen, LinesWrapAndScroll) {
  TextScreen t;
  t.Write("abc  \nx");
  EXPECT_EQ(t.Line(0), "abc");
  EXPECT_EQ(t.Line(1), "x");
  t.Write("\r" + std::string(80, 'y') + "z");
  EXPECT_EQ(t.Line(1), std::string(80, 'y'));
  EXPECT_EQ(t.Line(2), "z");
  for (int i = 0; i < 23; ++i) t.Write("\n");
  t.Write("last");
  EXPECT_EQ(t.Line(0), std::string(80, 'y'));  // scrolled up by one
  EXPECT_EQ(t.Line(1), "z");
  EXPECT_EQ(t.Line(24), "last");
  t.Clear();
  for (int row = 0; row < 25; ++row) EXPECT_EQ(t.Line(row), "");
  t.Write("home");
  EXPECT_EQ(t.Line(0), "home");
}

}  // namespace
}  // namespace ostrovan::pc
