/*
 * Checks TextScreen, a grid of kTextColumns by kTextRows character cells with a cursor. Write puts
 * text at the cursor, wrapping after column 80, taking "\n" and "\r", and scrolling up past the
 * last row. RubOut steps back over wrapped lines, Clear empties the grid and homes the cursor, and
 * Render draws the cells as the text renderer does.
 */
#include "pc/window/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/window/font.h"

namespace ostrovan::pc::window {
namespace {

// Reads a row with trailing spaces cut, so blank cells must read as spaces. An all-blank row gives
// npos + 1 = 0 and thus "".
std::string Row(const TextScreen& s, int row) {
  std::string text;
  for (int c = 0; c < kTextColumns; ++c) text.push_back(static_cast<char>(s.At(row, c)));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TextScreenTest, WritesLinesAndWrapsAndScrolls) {
  TextScreen s;
  s.Write("Enter File Name: ");
  EXPECT_EQ(s.CursorRow(), 0);
  // The cursor stays after the 17-character prompt without a newline.
  EXPECT_EQ(s.CursorColumn(), 17);
  s.Write("x\nYou typed: x\n");
  EXPECT_EQ(Row(s, 0), "Enter File Name: x");
  EXPECT_EQ(Row(s, 1), "You typed: x");
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.CursorColumn(), 0);

  // The 81st character starts the next line.
  s.Write(std::string(80, 'a') + "b");
  EXPECT_EQ(Row(s, 2), std::string(80, 'a'));
  EXPECT_EQ(Row(s, 3), "b");

  // "\r" goes back to the start of the line.
  s.Write("\rc");
  EXPECT_EQ(Row(s, 3), "c");

  // Past the last line everything moves up one line.
  TextScreen t;
  for (int i = 0; i < kTextRows; ++i) t.Write("line " + std::to_string(i) + "\n");
  EXPECT_EQ(Row(t, 0), "line 1");
  EXPECT_EQ(Row(t, kTextRows - 2), "line 24");
  EXPECT_EQ(Row(t, kTextRows - 1), "");
  EXPECT_EQ(t.CursorRow(), kTextRows - 1);

  t.Clear();
  EXPECT_EQ(Row(t, 0), "");
  EXPECT_EQ(t.CursorRow(), 0);
}

TEST(TextScreenTest, RubOutGoesBackOverTheLineStart) {
  TextScreen s;
  // Here 'b' and 'c' wrap into row 1. Two rub-outs empty row 1, and the third goes back to row 0,
  // column 79, erasing the last 'a'.
  s.Write(std::string(80, 'a') + "bc");
  s.RubOut();
  s.RubOut();
  EXPECT_EQ(Row(s, 1), "");
  EXPECT_EQ(s.CursorRow(), 1);
  s.RubOut();
  EXPECT_EQ(s.CursorRow(), 0);
  EXPECT_EQ(s.CursorColumn(), 79);
  EXPECT_EQ(Row(s, 0), std::string(79, 'a'));
  TextScreen home;
  home.RubOut();  // nothing before the first cell
  EXPECT_EQ(home.CursorColumn(), 0);
}

// The same pixel checks as for RenderTextScreen, through the screen's own Render.
TEST(TextScreenTest, RendersEachCellWithItsGlyph) {
  TextScreen s;
  s.Write("\n\n   A");  // 'A' at row 2, column 3
  TextPixels pixels;
  pixels.fill(99);
  s.Render(pixels, false);
  const Glyph& a = kFont8x16['A'];
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      const std::uint8_t want = (a[y] & (0x80 >> x)) ? kTextForeground : kTextBackground;
      EXPECT_EQ(pixels[(2 * 16 + y) * kTextPixelWidth + 3 * 8 + x], want) << x << "," << y;
    }
  }
  // Every other pixel is background: the screen holds only that one letter.
  int lit = 0;
  for (std::uint8_t p : pixels) {
    ASSERT_TRUE(p == kTextForeground || p == kTextBackground);
    lit += p == kTextForeground;
  }
  int lit_in_a = 0;
  for (std::uint8_t row : a) lit_in_a += __builtin_popcount(row);
  EXPECT_EQ(lit, lit_in_a);
}

TEST(TextScreenTest, CursorIsAnUnderlineInItsCell) {
  TextScreen s;
  s.Write("ab");
  TextPixels with, without;
  s.Render(with, true);
  s.Render(without, false);
  int differing = 0;
  for (int i = 0; i < static_cast<int>(with.size()); ++i) {
    if (with[i] == without[i]) continue;
    ++differing;
    const int x = i % kTextPixelWidth, y = i / kTextPixelWidth;
    EXPECT_EQ(x / 8, 2);
    EXPECT_TRUE(y == 13 || y == 14) << y;
  }
  EXPECT_EQ(differing, 16);
}

}  // namespace
}  // namespace ostrovan::pc::window
