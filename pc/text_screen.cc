#include "pc/text_screen.h"

#include <algorithm>

namespace ostrovan::pc {

void TextScreen::Clear() {
  for (auto& row : cells_) row.fill(' ');
  row_ = column_ = 0;
}

void TextScreen::NewLine() {
  column_ = 0;
  if (++row_ < kRows) return;
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(' ');
  row_ = kRows - 1;
}

void TextScreen::Write(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      NewLine();
    } else if (c == '\r') {
      column_ = 0;
    } else {
      cells_[row_][column_] = c;
      if (++column_ == kColumns) NewLine();
    }
  }
}

std::string TextScreen::Line(int row) const {
  const auto& cells = cells_[row];
  int end = kColumns;
  while (end > 0 && cells[end - 1] == ' ') --end;
  return std::string(cells.data(), std::size_t(end));
}

}  // namespace ostrovan::pc
