// A line being typed on the text screen, with the keys every backend gives
// it: printable characters are added (up to a maximum), Backspace takes the
// last one back, Esc wipes the line, Enter ends it. An extended key has no
// place in a line and is dropped with its scan code; other control
// characters are dropped too, so that a name never holds one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "pc/text_screen.h"

namespace ostrovan::pc {

class LineEditor {
 public:
  LineEditor(TextScreen& screen, std::size_t max) : screen_(screen), max_(max) {}

  // Takes one character as a key read delivers it (0, then a scan code, for
  // an extended key). The line shows on the screen as it is typed, so that a
  // picture taken midway shows it. True once Enter has ended the line; the
  // screen's cursor is then at the start of the next line.
  bool Take(std::uint8_t c);

  const std::string& Line() const { return line_; }

 private:
  TextScreen& screen_;
  std::size_t max_;
  std::string line_;
  bool scan_code_next_ = false;
};

}  // namespace ostrovan::pc
