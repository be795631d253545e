// The 80x25 text screen as characters and a cursor, so that a backend
// without a display can still say what the screen shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ostrovan::pc {

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextScreen() { Clear(); }
  // Blanks every cell and puts the cursor home.
  void Clear();
  // Writes at the cursor: "\n" ends the line, "\r" returns to its start, the
  // 81st character wraps, and a line below the last scrolls the screen up.
  void Write(std::string_view text);
  // Row `row` with its trailing blanks dropped.
  std::string Line(int row) const;

 private:
  void NewLine();

  std::array<std::array<char, kColumns>, kRows> cells_;
  int row_ = 0;
  int column_ = 0;
};

}  // namespace ostrovan::pc
