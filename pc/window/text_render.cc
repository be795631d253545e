/*
 * Draws an 80x25 text screen as 640x400 palette indexes. Each cell's 8x16 glyph is read one row
 * byte at a time, with the high bit as the leftmost pixel: a set bit gives the foreground index
 * and a clear bit the background. When `show_cursor` is set, rows 13 and 14 of the cursor's cell
 * are lit across the whole cell width.
 */
#include "pc/window/text_render.h"

#include "pc/window/font.h"

namespace ostrovan::pc::window {
namespace {

// The rows of a cell that the cursor underlines (the VGA default, 13 and 14).
constexpr int CursorTop = 13;
constexpr int CursorBottom = 14;

// These keep the cell grid exactly the size of the picture, so every cell's offset lies inside the
// 640x400 buffer.
static_assert(TextScreen::Columns * GlyphWidth == TextPixelWidth);
static_assert(TextScreen::Rows * GlyphHeight == TextPixelHeight);

}  // namespace

void RenderTextScreen(const TextScreen& screen, TextPixels& out, bool show_cursor) {
  for (int row = 0; row < TextScreen::Rows; ++row) {
    for (int column = 0; column < TextScreen::Columns; ++column) {
      const Glyph& glyph = Font8x16[screen.At(row, column)];
      const bool cursor_here =
          show_cursor && row == screen.CursorRow() && column == screen.CursorColumn();
      for (int y = 0; y < GlyphHeight; ++y) {
        std::uint8_t bits = glyph[y];
        if (cursor_here && y >= CursorTop && y <= CursorBottom) bits = 0xFF;
        std::uint8_t* line = &out[(row * GlyphHeight + y) * TextPixelWidth + column * GlyphWidth];
        for (int x = 0; x < GlyphWidth; ++x) {
          // The mask walks from 0x80 down to 0x01. For example, bits 0x3C light x = 2 to 5.
          line[x] = (bits & (0x80 >> x)) ? TextForeground : TextBackground;
        }
      }
    }
  }
}

}  // namespace ostrovan::pc::window
