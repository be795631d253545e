// The picture of the 80x25 text screen in the 8x16 font, light grey on
// black, as the window shows it.
#pragma once

#include <array>
#include <cstdint>

#include "pc/text_screen.h"

namespace ostrovan::pc::window {

inline constexpr int TextPixelWidth = 640;
inline constexpr int TextPixelHeight = 400;

// Palette indexes of the text: light grey on black.
inline constexpr std::uint8_t TextForeground = 7;
inline constexpr std::uint8_t TextBackground = 0;

using TextPixels = std::array<std::uint8_t, TextPixelWidth * TextPixelHeight>;

// Draws the screen into 640x400 palette indexes; with `show_cursor` the
// cursor cell gets an underline, as the VGA text cursor is.
void RenderTextScreen(const TextScreen& screen, TextPixels& out, bool show_cursor);

}  // namespace ostrovan::pc::window
