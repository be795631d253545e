// The 80x25 text screen as characters and a cursor: what every backend
// writes to, whether it shows it in a window or only says what it holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrovan::pc {

class TextScreen {
 public:
  static constexpr int Columns = 80;
  static constexpr int Rows = 25;

  TextScreen() { Clear(); }
  // Blanks every cell and puts the cursor home.
  void Clear();
  // Writes at the cursor as the console does: "\n" goes to the start of the
  // next line, "\r" to the start of this one, "\b" one column back (never
  // past the line's start); other characters are put in the cell and the
  // cursor moves on, the 81st wrapping to the next line. A line below the
  // last scrolls the screen up.
  void Write(std::string_view text);
  // Moves the cursor one cell back, over the start of a line to the end of
  // the one above, and blanks that cell (for line editing).
  void RubOut();

  std::uint8_t At(int row, int column) const { return cells_[row][column]; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  // Row `row` with its trailing blanks dropped.
  std::string Line(int row) const;

 private:
  void NewLine();

  std::array<std::array<std::uint8_t, Columns>, Rows> cells_;
  int row_ = 0;
  int column_ = 0;
};

}  // namespace ostrovan::pc
