// The script that drives the editor without a window: one command a line.
//
//   line TEXT      the characters of TEXT, then Enter
//   key K          one key: a character, a name (Esc, Enter, Space, Backspace,
//                  Tab, F1..F10, Up, Down, Left, Right, Home, End, PgUp, PgDn,
//                  Ins, Del), "code N" or "ext N"
//   mouse X Y B    the mouse reports this position and button mask from now on
//   shot FILE      writes the screen as it is now
//   title FILE     writes the window's title as it is now, and a line end
//   close          the user asks to close the window
//
// Blank lines and lines starting with "#" are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrovan::pc {

struct ScriptStep {
  enum Kind { Keys, Mouse, Shot, Title, Close } kind = Keys;
  std::string keys;  // Keys: the characters it delivers (0 before a scan code)
  int mouse_x = 0, mouse_y = 0, mouse_buttons = 0;  // Mouse
  std::string file;                                 // Shot, Title
  int line = 0;                                     // line number in the script, from 1
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  int bad_line = 0;  // the first malformed line, 0 when there is none
  std::string problem;
};

ParsedScript ParseScript(std::string_view text);

// The characters one `key` argument delivers; nothing when it names no key.
std::optional<std::string> KeyCharacters(std::string_view key);

}  // namespace ostrovan::pc
