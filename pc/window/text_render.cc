#include "pc/window/text_render.h"

#include "pc/window/font.h"

namespace ostrovan::pc::window {
namespace {

// The rows of a cell that the cursor underlines (the VGA default, 13 and 14).
constexpr int kCursorTop = 13;
constexpr int kCursorBottom = 14;

static_assert(TextScreen::kColumns * kGlyphWidth == kTextPixelWidth);
static_assert(TextScreen::kRows * kGlyphHeight == kTextPixelHeight);

}  // namespace

void RenderTextScreen(const TextScreen& screen, TextPixels& out, bool show_cursor) {
  for (int row = 0; row < TextScreen::kRows; ++row) {
    for (int column = 0; column < TextScreen::kColumns; ++column) {
      const Glyph& glyph = kFont8x16[screen.At(row, column)];
      const bool cursor_here =
          show_cursor && row == screen.CursorRow() && column == screen.CursorColumn();
      for (int y = 0; y < kGlyphHeight; ++y) {
        std::uint8_t bits = glyph[y];
        if (cursor_here && y >= kCursorTop && y <= kCursorBottom) bits = 0xFF;
        std::uint8_t* line =
            &out[(row * kGlyphHeight + y) * kTextPixelWidth + column * kGlyphWidth];
        for (int x = 0; x < kGlyphWidth; ++x) {
          line[x] = (bits & (0x80 >> x)) ? kTextForeground : kTextBackground;
        }
      }
    }
  }
}

}  // namespace ostrovan::pc::window
