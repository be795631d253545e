/*
 * Holds the screen as a grid of character cells with a cursor: Write and RubOut move the cursor
 * and change cells, NewLine scrolls when the cursor passes the last row, and Line reads a row
 * back.
 */
#include "pc/text_screen.h"

#include <algorithm>

namespace ostrovan::pc {

void TextScreen::Clear() {
  for (auto& row : cells_) row.fill(' ');
  row_ = column_ = 0;
}

void TextScreen::NewLine() {
  column_ = 0;
  if (++row_ < Rows) return;
  // Rows move up one, the top one is lost, and the cursor stays on the blanked last row.
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(' ');
  row_ = Rows - 1;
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
        if (column_ > 0) --column_;
        break;
      default:
        cells_[row_][column_] = static_cast<std::uint8_t>(c);
        if (++column_ == Columns) NewLine();
        break;
    }
  }
}

void TextScreen::RubOut() {
  if (column_ > 0) {
    --column_;
  } else if (row_ > 0) {
    --row_;
    column_ = Columns - 1;
  } else {
    return;
  }
  cells_[row_][column_] = ' ';
}

std::string TextScreen::Line(int row) const {
  const auto& cells = cells_[row];
  int end = Columns;
  while (end > 0 && cells[end - 1] == ' ') --end;
  return std::string(cells.begin(), cells.begin() + end);
}

}  // namespace ostrovan::pc
