/*
 * Keeps an 80x25 grid of character codes and a cursor. Write and RubOut change both, and NewLine
 * scrolls once the cursor is on the last row. Render then draws the grid and cursor into palette
 * indexes.
 */
#include "pc/window/text_screen.h"

#include <algorithm>

#include "pc/window/font.h"

namespace ostrovan::pc::window {
namespace {

// The rows of a cell that the cursor underlines (the VGA default, 13 and 14).
constexpr int kCursorTop = 13;
constexpr int kCursorBottom = 14;

}  // namespace

void TextScreen::Clear() {
  cells_.fill(' ');
  row_ = 0;
  column_ = 0;
}

void TextScreen::NewLine() {
  column_ = 0;
  // On row 24 the cursor stays where it is and the text moves up instead.
  if (row_ + 1 < kTextRows) {
    ++row_;
    return;
  }
  // Rows 1 to 24 (1920 cells) move up onto rows 0 to 23, then the last 80 cells are blanked.
  std::copy(cells_.begin() + kTextColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kTextColumns, cells_.end(), ' ');
}

void TextScreen::Write(std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\n':
        NewLine();
        break;
      case '\r':
        column_ = 0;
        break;
      case '\b':
        // A backspace stops at column 0 and leaves the cell as it is; RubOut is the one that
        // blanks.
        if (column_ > 0) --column_;
        break;
      default:
        cells_[row_ * kTextColumns + column_] = static_cast<std::uint8_t>(c);
        // Writing column 79 wraps at once, so column_ always stays within 0 to 79.
        if (++column_ == kTextColumns) NewLine();
        break;
    }
  }
}

void TextScreen::RubOut() {
  if (column_ > 0) {
    --column_;
  } else if (row_ > 0) {
    --row_;
    column_ = kTextColumns - 1;
  } else {
    return;
  }
  cells_[row_ * kTextColumns + column_] = ' ';
}

void TextScreen::Render(TextPixels& out, bool show_cursor) const {
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const Glyph& glyph = kFont8x16[At(row, column)];
      const bool cursor_here = show_cursor && row == row_ && column == column_;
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
