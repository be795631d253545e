#include "pc/window/font.h"

#include <gtest/gtest.h>

#include <set>

namespace ostrovan::pc::window {
namespace {

bool Blank(const Glyph& g) {
  for (std::uint8_t row : g) {
    if (row) return false;
  }
  return true;
}

TEST(FontTest, EveryPrintableAsciiCharacterHasItsOwnGlyph) {
  EXPECT_TRUE(Blank(Font8x16[' ']));
  std::set<Glyph> seen;
  for (int c = 0x21; c <= 0x7E; ++c) {
    EXPECT_FALSE(Blank(Font8x16[c])) << "character " << c;
    EXPECT_TRUE(seen.insert(Font8x16[c]).second) << "character " << c << " looks like another";
  }
}

TEST(FontTest, GlyphsAreTheFontsOwn) {
  // The hyphen: one row of pixels across the middle, nothing else.
  int rows_set = 0;
  for (std::uint8_t row : Font8x16['-']) rows_set += row != 0;
  EXPECT_EQ(rows_set, 1);
  // The underscore sits at the bottom, below the letters' baseline.
  const Glyph& underscore = Font8x16['_'];
  const Glyph& letter = Font8x16['x'];
  int underscore_row = -1, letter_bottom = -1;
  for (int y = 0; y < GlyphHeight; ++y) {
    if (underscore[y]) underscore_row = y;
    if (letter[y]) letter_bottom = y;
  }
  EXPECT_GT(underscore_row, letter_bottom);
  // A round letter is wider than a thin one.
  auto width = [](const Glyph& g) {
    std::uint8_t all = 0;
    for (std::uint8_t row : g) all |= row;
    return __builtin_popcount(all);
  };
  EXPECT_GT(width(Font8x16['O']), width(Font8x16['l']));
}

}  // namespace
}  // namespace ostrovan::pc::window
