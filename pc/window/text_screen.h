// The 80x25 text screen: the characters on it, the cursor, and its picture
// in the 8x16 font, light grey on black.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ostrovan::pc::window {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kTextPixelWidth = 640;
inline constexpr int kTextPixelHeight = 400;

// Palette indexes of the text: light grey on black.
inline constexpr std::uint8_t kTextForeground = 7;
inline constexpr std::uint8_t kTextBackground = 0;

using TextPixels = std::array<std::uint8_t, kTextPixelWidth * kTextPixelHeight>;

class TextScreen {
 public:
  TextScreen() { Clear(); }

  // All blanks, cursor home.
  void Clear();
  // Writes at the cursor as the console does: "\n" goes to the start of the
  // next line, "\r" to the start of this one, "\b" one column back; other
  // characters are put in the cell and the cursor moves on, wrapping at the
  // end of a line. Below the last line the screen scrolls up.
  void Write(std::string_view text);
  // Moves the cursor one column back and blanks that cell (for line editing).
  void RubOut();

  std::uint8_t At(int row, int column) const { return cells_[row * kTextColumns + column]; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }

  // Draws the screen into 640x400 palette indexes; with `show_cursor` the
  // cursor cell gets an underline, as the VGA text cursor is.
  void Render(TextPixels& out, bool show_cursor) const;

 private:
  void NewLine();

  std::array<std::uint8_t, kTextColumns * kTextRows> cells_;
  int row_ = 0;
  int column_ = 0;
};

}  // namespace ostrovan::pc::window
