#include "pc/window/vga_palette.h"

namespace ostrovan::pc::window {
namespace {

// The five channel levels of one block of 24 hues, from off to full.
using Levels = std::array<std::uint8_t, 5>;

// Fills 24 entries: the hues go round blue, magenta, red, yellow, green,
// cyan and back towards blue. Each of the six legs moves one channel by one
// level per entry, four entries a leg.
void FillHueBlock(const Levels& v, Rgb* out) {
  int level[3] = {0, 0, 4};  // r, g, b as indexes into v: blue
  struct Leg {
    int channel;
    int step;
  };
  static constexpr Leg Legs[6] = {
      {0, +1},  // blue to magenta: red rises
      {2, -1},  // magenta to red: blue falls
      {1, +1},  // red to yellow: green rises
      {0, -1},  // yellow to green: red falls
      {2, +1},  // green to cyan: blue rises
      {1, -1},  // cyan to blue: green falls
  };
  for (const Leg& leg : Legs) {
    for (int k = 0; k < 4; ++k) {
      *out++ = Rgb{v[level[0]], v[level[1]], v[level[2]]};
      level[leg.channel] += leg.step;
    }
  }
}

}  // namespace

std::array<Rgb, 256> DefaultVgaDac() {
  std::array<Rgb, 256> dac{};

  // 0-15: the sixteen text colours. Each channel is 2/3 for the normal colour,
  // plus 1/3 for the bright half; brown (6) has its green halved.
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t bright = (i & 8) ? 21 : 0;
    auto channel = [&](int bit) -> std::uint8_t {
      return static_cast<std::uint8_t>(((i & bit) ? 42 : 0) + bright);
    };
    dac[i] = Rgb{channel(4), channel(2), channel(1)};
  }
  dac[6].g = 21;

  // 16-31: the grey ramp.
  static constexpr std::uint8_t Greys[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                             28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) dac[16 + i] = Rgb{Greys[i], Greys[i], Greys[i]};

  // 32-247: three intensities, each with three saturations of 24 hues.
  static constexpr Levels Blocks[9] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},  // high
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},  // medium
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},  // low
  };
  for (int b = 0; b < 9; ++b) FillHueBlock(Blocks[b], &dac[32 + 24 * b]);

  // 248-255 stay black.
  return dac;
}

std::array<Rgb, 256> DefaultVgaPalette() {
  std::array<Rgb, 256> palette = DefaultVgaDac();
  for (Rgb& c : palette) c = Rgb{Dac6To8(c.r), Dac6To8(c.g), Dac6To8(c.b)};
  return palette;
}

}  // namespace ostrovan::pc::window
