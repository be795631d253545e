#include "pc/window/vga_palette.h"

#include <gtest/gtest.h>

namespace ostrovan::pc::window {
namespace {

struct Entry {
  int index;
  Rgb dac;  // 6-bit
};

// Entries of the standard table, from the text colours, the grey ramp, and
// the start, turning points and end of each hue block.
const Entry Known[] = {
    {0, {0, 0, 0}},      {1, {0, 0, 42}},     {2, {0, 42, 0}},     {3, {0, 42, 42}},
    {4, {42, 0, 0}},     {5, {42, 0, 42}},    {6, {42, 21, 0}},    {7, {42, 42, 42}},
    {8, {21, 21, 21}},   {9, {21, 21, 63}},   {10, {21, 63, 21}},  {11, {21, 63, 63}},
    {12, {63, 21, 21}},  {13, {63, 21, 63}},  {14, {63, 63, 21}},  {15, {63, 63, 63}},
    {16, {0, 0, 0}},     {17, {5, 5, 5}},     {18, {8, 8, 8}},     {23, {24, 24, 24}},
    {28, {45, 45, 45}},  {31, {63, 63, 63}},  {32, {0, 0, 63}},    {33, {16, 0, 63}},
    {36, {63, 0, 63}},   {37, {63, 0, 47}},   {40, {63, 0, 0}},    {42, {63, 31, 0}},
    {44, {63, 63, 0}},   {47, {16, 63, 0}},   {48, {0, 63, 0}},    {52, {0, 63, 63}},
    {53, {0, 47, 63}},   {55, {0, 16, 63}},   {56, {31, 31, 63}},  {75, {31, 63, 55}},
    {79, {31, 39, 63}},  {80, {45, 45, 63}},  {103, {45, 49, 63}}, {104, {0, 0, 28}},
    {116, {28, 28, 0}},  {128, {14, 14, 28}}, {152, {20, 20, 28}}, {175, {20, 22, 28}},
    {176, {0, 0, 16}},   {186, {16, 8, 0}},   {200, {8, 8, 16}},   {224, {11, 11, 16}},
    {247, {11, 12, 16}}, {248, {0, 0, 0}},    {255, {0, 0, 0}},
};

TEST(VgaPaletteTest, KnownEntries) {
  const auto dac = DefaultVgaDac();
  for (const Entry& e : Known) {
    EXPECT_EQ(dac[e.index], e.dac) << "index " << e.index;
  }
}

TEST(VgaPaletteTest, EveryHueBlockGoesRoundAndBack) {
  // Neighbours in a block differ in one channel by one level; the last entry
  // leads back to the first.
  const auto dac = DefaultVgaDac();
  for (int block = 0; block < 9; ++block) {
    for (int k = 0; k < 24; ++k) {
      const Rgb a = dac[32 + 24 * block + k];
      const Rgb b = dac[32 + 24 * block + (k + 1) % 24];
      const int changed = (a.r != b.r) + (a.g != b.g) + (a.b != b.b);
      EXPECT_EQ(changed, 1) << "block " << block << " entry " << k;
    }
  }
}

TEST(VgaPaletteTest, SixBitValuesBecomeEightBit) {
  EXPECT_EQ(Dac6To8(0), 0);
  EXPECT_EQ(Dac6To8(63), 255);
  EXPECT_EQ(Dac6To8(42), 0xAA);
  EXPECT_EQ(Dac6To8(21), 0x55);
  EXPECT_EQ(Dac6To8(31), 0x7D);
  EXPECT_EQ(Dac6To8(55), 0xDF);
  const auto palette = DefaultVgaPalette();
  EXPECT_EQ(palette[6], (Rgb{0xAA, 0x55, 0x00}));   // brown: the keyboard cursor block
  EXPECT_EQ(palette[18], (Rgb{0x20, 0x20, 0x20}));  // a clear cell
  EXPECT_EQ(palette[75], (Rgb{0x7D, 0xFF, 0xDF}));  // a set cell
  EXPECT_EQ(palette[7], (Rgb{0xAA, 0xAA, 0xAA}));   // the text colour
}

}  // namespace
}  // namespace ostrovan::pc::window
