// The default palette of VGA mode 13h, the one the BIOS loads on a mode set.
#pragma once

#include <array>
#include <cstdint>

namespace ostrovan::pc::window {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// The 256 entries as the DAC holds them: 6 bits per channel (0..63).
std::array<Rgb, 256> DefaultVgaDac();

// A 6-bit DAC value on today's 8-bit scale. The top bits are repeated in the
// low ones ((v << 2) | (v >> 4)), so 0 stays 0, 63 becomes 255 and the steps
// stay even; it is what VGA screenshots are usually converted with.
constexpr std::uint8_t Dac6To8(std::uint8_t v) {
  return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

// The palette in 8 bits per channel, as the window shows it.
std::array<Rgb, 256> DefaultVgaPalette();

}  // namespace ostrovan::pc::window
