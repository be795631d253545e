/*
 * Turns script text into steps, and one key argument into the characters it delivers. ParseScript
 * takes a line at a time, chooses by the word before the first space, and stops at the first
 * malformed line, recording its number and problem while keeping the steps read before it; key
 * lines go through KeyCharacters.
 */
#include "pc/script.h"

#include <charconv>

#include "common/ascii.h"
#include "common/words.h"
#include "pc/dos_keys.h"

namespace ostrovan::pc {
namespace {

// Drops trailing characters IsBlank accepts; leading ones stay.
std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// All of s must be a decimal number from low to high: "12x", "" and, with low 0, "-1" give
// nothing.
std::optional<int> Number(std::string_view s, int low, int high) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < low || value > high) return {};
  return value;
}

struct NamedKey {
  std::string_view name;
  bool extended;
  int code;
};

constexpr NamedKey NamedKeys[] = {
    {"Esc", false, key::Esc},     {"Enter", false, key::Enter},
    {"Space", false, ' '},        {"Backspace", false, key::Backspace},
    {"Tab", false, key::Tab},     {"F1", true, scan::F1},
    {"F2", true, scan::F1 + 1},   {"F3", true, scan::F1 + 2},
    {"F4", true, scan::F1 + 3},   {"F5", true, scan::F1 + 4},
    {"F6", true, scan::F1 + 5},   {"F7", true, scan::F1 + 6},
    {"F8", true, scan::F1 + 7},   {"F9", true, scan::F1 + 8},
    {"F10", true, scan::F10},     {"Up", true, scan::Up},
    {"Down", true, scan::Down},   {"Left", true, scan::Left},
    {"Right", true, scan::Right}, {"Home", true, scan::Home},
    {"End", true, scan::End},     {"PgUp", true, scan::PgUp},
    {"PgDn", true, scan::PgDn},   {"Ins", true, scan::Ins},
    {"Del", true, scan::Del},
};

// The key::Extended prefix, then the scan code.
std::string Extended(int code) {
  return std::string{char(key::Extended), char(code)};
}

}  // namespace

std::optional<std::string> KeyCharacters(std::string_view key) {
  // A single character is itself, blank included ("key  " is the space bar).
  if (key.size() == 1) return std::string(key);
  // Trimming only after the single-character test keeps a lone blank as the space bar while "a  "
  // still means a.
  key = TrimEnd(key);
  if (key.size() == 1) return std::string(key);
  for (const NamedKey& k : NamedKeys)
    if (EqualIgnoringCase(key, k.name))
      return k.extended ? Extended(k.code) : std::string(1, char(k.code));
  // "ext 59" gives Extended(59); numbers above 255, other first words or other word counts give
  // nothing.
  auto words = SplitAtBlanks(key);
  if (words.size() == 2) {
    auto n = Number(words[1], 0, 255);
    if (n && EqualIgnoringCase(words[0], "code")) return std::string(1, char(*n));
    if (n && EqualIgnoringCase(words[0], "ext")) return Extended(*n);
  }
  return {};
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  // Counts every line, skipped ones too, so reported numbers match the file.
  int number = 0;
  auto fail = [&](std::string problem) {
    script.bad_line = number;
    script.problem = std::move(problem);
  };
  while (!text.empty() && script.bad_line == 0) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end is taken whole and empties text.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only a "#" in the first column starts a comment.
    if (TrimEnd(line).empty() || line[0] == '#') continue;

    // Only a space ends the command: with a tab after it the whole line is an unknown command.
    std::size_t blank = line.find(' ');
    std::string_view command = line.substr(0, blank);
    std::string_view argument =
        blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    ScriptStep step;
    step.line = number;
    if (command == "line") {
      // The argument is kept as written, trailing blanks included, and '\r' is the Enter after it.
      step.keys = std::string(argument) + '\r';
    } else if (command == "key") {
      auto keys = KeyCharacters(argument);
      if (!keys) {
        fail("no such key: " + std::string(argument));
        break;
      }
      step.keys = *keys;
    } else if (command == "mouse") {
      auto words = SplitAtBlanks(argument);
      std::optional<int> x, y, b;
      if (words.size() == 3) {
        x = Number(words[0], 0, 65535);
        y = Number(words[1], 0, 65535);
        b = Number(words[2], 0, 65535);
      }
      if (!x || !y || !b) {
        fail("mouse needs X Y B, numbers from 0 to 65535");
        break;
      }
      step.kind = ScriptStep::Mouse;
      step.mouse_x = *x;
      step.mouse_y = *y;
      step.mouse_buttons = *b;
    } else if (command == "shot" || command == "title") {
      // Trailing blanks are cut from the file name, so a name of only blanks counts as none.
      if (TrimEnd(argument).empty()) {
        fail(std::string(command) + " needs a file name");
        break;
      }
      step.kind = command == "shot" ? ScriptStep::Shot : ScriptStep::Title;
      step.file = std::string(TrimEnd(argument));
    } else if (command == "close") {
      if (!TrimEnd(argument).empty()) {
        fail("close takes nothing after it");
        break;
      }
      step.kind = ScriptStep::Close;
    } else {
      fail("unknown command: " + std::string(command));
      break;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace ostrovan::pc
