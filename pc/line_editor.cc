/*
 * A 0 byte sets scan_code_next_, so the next byte is dropped whatever its value: a scan code equal
 * to 13 or 27 never acts as Enter or Esc.
 */
#include "pc/line_editor.h"

#include "pc/dos_keys.h"

namespace ostrovan::pc {

bool LineEditor::Take(std::uint8_t c) {
  if (scan_code_next_) {
    scan_code_next_ = false;
    return false;
  }
  switch (c) {
    case key::Enter:
      screen_.Write("\n");
      return true;
    case key::Extended:
      scan_code_next_ = true;
      break;
    case key::Backspace:
      if (!line_.empty()) {
        line_.pop_back();
        screen_.RubOut();
      }
      break;
    case key::Esc:
      for (; !line_.empty(); line_.pop_back()) screen_.RubOut();
      break;
    default:
      // Below 0x20 or 0x7F is dropped; at max_ typing is ignored.
      if (c >= 0x20 && c != 0x7F && line_.size() < max_) {
        line_ += char(c);
        screen_.Write(line_.substr(line_.size() - 1));
      }
      break;
  }
  return false;
}

}  // namespace ostrovan::pc
