/*
 * Checks that RenderTextScreen turns a TextScreen into TextPixels by drawing each cell's Font8x16
 * glyph in 8x16 pixels as TextForeground on TextBackground. When its last argument is true, it
 * also draws the cursor as an underline in the cursor's cell.
 */
#include "pc/window/text_render.h"

#include <gtest/gtest.h>

#include "pc/window/font.h"

namespace ostrovan::pc::window {
namespace {

TEST(TextRenderTest, RendersEachCellWithItsGlyph) {
  TextScreen s;
  s.Write("\n\n   A");  // 'A' at row 2, column 3
  TextPixels pixels;
  // The 99 filler is neither colour, so any pixel the renderer skipped fails the check below.
  pixels.fill(99);
  RenderTextScreen(s, pixels, false);
  const Glyph& a = Font8x16['A'];
  for (int y = 0; y < GlyphHeight; ++y) {
    for (int x = 0; x < GlyphWidth; ++x) {
      // Bit 7 of a glyph row is the leftmost pixel of the cell, so column x tests mask 0x80 >> x.
      const std::uint8_t want = (a[y] & (0x80 >> x)) ? TextForeground : TextBackground;
      EXPECT_EQ(pixels[(2 * 16 + y) * TextPixelWidth + 3 * 8 + x], want) << x << "," << y;
    }
  }
  // Every other pixel is background: the screen holds only that one letter.
  int lit = 0;
  for (std::uint8_t p : pixels) {
    ASSERT_TRUE(p == TextForeground || p == TextBackground);
    lit += p == TextForeground;
  }
  int lit_in_a = 0;
  for (std::uint8_t row : a) lit_in_a += __builtin_popcount(row);
  EXPECT_EQ(lit, lit_in_a);
}

TEST(TextRenderTest, CodesAbove127UseTheirOwnGlyph) {
  TextScreen s;
  // The byte 0xE9 is a single character code, not part of a UTF-8 sequence, and it picks glyph
  // 0xE9 directly.
  s.Write("\xE9");
  TextPixels pixels;
  RenderTextScreen(s, pixels, false);
  const Glyph& e = Font8x16[0xE9];
  for (int y = 0; y < GlyphHeight; ++y) {
    for (int x = 0; x < GlyphWidth; ++x) {
      const std::uint8_t want = (e[y] & (0x80 >> x)) ? TextForeground : TextBackground;
      EXPECT_EQ(pixels[y * TextPixelWidth + x], want) << x << "," << y;
    }
  }
}

TEST(TextRenderTest, CursorIsAnUnderlineInItsCell) {
  TextScreen s;
  s.Write("ab");
  TextPixels with, without;
  RenderTextScreen(s, with, true);
  RenderTextScreen(s, without, false);
  int differing = 0;
  for (int i = 0; i < static_cast<int>(with.size()); ++i) {
    if (with[i] == without[i]) continue;
    ++differing;
    const int x = i % TextPixelWidth, y = i / TextPixelWidth;
    // After "ab" the cursor is in column 2, pixels 16..23. Only cell rows 13 and 14 change, 8
    // pixels each, 16 in all.
    EXPECT_EQ(x / 8, 2);
    EXPECT_TRUE(y == 13 || y == 14) << y;
  }
  EXPECT_EQ(differing, 16);
}

}  // namespace
}  // namespace ostrovan::pc::window
