// The 80x25 text screen model that both backends write to: what text-mode
// shots say and what the window draws.
#include "pc/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrovan::pc {
namespace {

constexpr int Rows = TextScreen::Rows;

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

TEST(TextScreen, WritesLinesAndWrapsAndScrolls) {
  TextScreen s;
  s.Write("Enter File Name: ");
  EXPECT_EQ(s.CursorRow(), 0);
  EXPECT_EQ(s.CursorColumn(), 17);
  s.Write("x\nYou typed: x\n");
  EXPECT_EQ(s.Line(0), "Enter File Name: x");
  EXPECT_EQ(s.Line(1), "You typed: x");
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.CursorColumn(), 0);

  // The 81st character starts the next line.
  s.Write(std::string(80, 'a') + "b");
  EXPECT_EQ(s.Line(2), std::string(80, 'a'));
  EXPECT_EQ(s.Line(3), "b");

  // "\r" goes back to the start of the line.
  s.Write("\rc");
  EXPECT_EQ(s.Line(3), "c");

  // Past the last line everything moves up one line.
  TextScreen t;
  for (int i = 0; i < Rows; ++i) t.Write("line " + std::to_string(i) + "\n");
  EXPECT_EQ(t.Line(0), "line 1");
  EXPECT_EQ(t.Line(Rows - 2), "line 24");
  EXPECT_EQ(t.Line(Rows - 1), "");
  EXPECT_EQ(t.CursorRow(), Rows - 1);

  t.Clear();
  EXPECT_EQ(t.Line(0), "");
  EXPECT_EQ(t.CursorRow(), 0);
}

TEST(TextScreen, CellsHoldTheCharacterCodes) {
  TextScreen s;
  s.Write("\n  \xE9");  // a code above 127 stays the same code, not a negative char
  EXPECT_EQ(s.At(1, 2), 0xE9);
  EXPECT_EQ(s.At(1, 1), ' ');
  EXPECT_EQ(s.At(0, 0), ' ');
}

TEST(TextScreen, BackspaceMovesBackWithoutBlanking) {
  TextScreen s;
  s.Write("abc\b\bX");
  EXPECT_EQ(s.Line(0), "aXc");
  EXPECT_EQ(s.CursorColumn(), 2);
  s.Write("\n\bY");  // never back past the line's start
  EXPECT_EQ(s.Line(1), "Y");
  EXPECT_EQ(s.Line(0), "aXc");
}

TEST(TextScreen, RubOutGoesBackOverTheLineStart) {
  TextScreen s;
  s.Write(std::string(80, 'a') + "bc");
  s.RubOut();
  s.RubOut();
  EXPECT_EQ(s.Line(1), "");
  EXPECT_EQ(s.CursorRow(), 1);
  s.RubOut();
  EXPECT_EQ(s.CursorRow(), 0);
  EXPECT_EQ(s.CursorColumn(), 79);
  EXPECT_EQ(s.Line(0), std::string(79, 'a'));
  TextScreen home;
  home.RubOut();  // nothing before the first cell
  EXPECT_EQ(home.CursorColumn(), 0);
}

}  // namespace
}  // namespace ostrovan::pc
