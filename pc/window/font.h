// The 8x16 text-mode font: one glyph per character code, 16 rows of 8 pixels,
// bit 7 the leftmost pixel. The table is made at build time from the GNU
// Unifont hex file; codes 0x20-0x7E are ASCII, 0xA0-0xFF Latin-1, and codes
// the font has no narrow glyph for are blank.
#pragma once

#include <array>
#include <cstdint>

namespace ostrovan::pc::window {

inline constexpr int GlyphWidth = 8;
inline constexpr int GlyphHeight = 16;

using Glyph = std::array<std::uint8_t, GlyphHeight>;
using FontTable = std::array<Glyph, 256>;

extern const FontTable Font8x16;

}  // namespace ostrovan::pc::window
