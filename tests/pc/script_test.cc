// Reading the script: commands, key names and malformed lines.
#include "pc/script.h"

#include <gtest/gtest.h>

namespace ostrovan::pc {
namespace {

// Plain characters stand for themselves; named keys give one control character; function and
// cursor keys give a zero byte then a code, as "F1" gives 0 and 59; "code N" gives the single byte
// N for 0 to 255, and "ext N" the zero-prefixed pair; trailing blanks are dropped.
TEST(ScriptKeys, NamesAndCodesGiveTheirCharacters) {
  struct {
    const char* key;
    std::string chars;
  } cases[] = {
      {"h", "h"},
      {"H", "H"},
      {"+", "+"},
      {"2", "2"},
      {" ", " "},
      {"#", "#"},
      {"Esc", "\x1b"},
      {"esc", "\x1b"},
      {"Enter", "\r"},
      {"Space", " "},
      {"Backspace", "\b"},
      {"Tab", "\t"},
      {"F1", {'\0', 59}},
      {"F2", {'\0', 60}},
      {"F9", {'\0', 67}},
      {"F10", {'\0', 68}},
      {"Up", {'\0', 72}},
      {"Down", {'\0', 80}},
      {"Left", {'\0', 75}},
      {"Right", {'\0', 77}},
      {"Home", {'\0', 71}},
      {"End", {'\0', 79}},
      {"PgUp", {'\0', 73}},
      {"PgDn", {'\0', 81}},
      {"Ins", {'\0', 82}},
      {"Del", {'\0', 83}},
      {"code 65", "A"},
      {"code 0", {'\0'}},
      {"code 255", "\xff"},
      {"ext 59", {'\0', 59}},
      {"Right  ", {'\0', 77}},
  };
  for (auto& tc : cases) {
    auto chars = KeyCharacters(tc.key);
    ASSERT_TRUE(chars.has_value()) << tc.key;
    EXPECT_EQ(*chars, tc.chars) << tc.key;
  }
  // Unknown names, missing, non-numeric or out-of-range numbers, and two plain characters all
  // fail.
  for (const char* bad :
       {"", "Escape", "F11", "code", "code 256", "code -1", "ext x", "ab", "code 6 5"})
    EXPECT_FALSE(KeyCharacters(bad).has_value()) << bad;
}

TEST(Script, StepsCarryTheirLineNumbers) {
  ParsedScript s = ParseScript(
      "# a comment\n"
      "\n"
      "line name.d32\r\n"
      "line\n"
      "line \n"
      "key Right\n"
      "   \n"
      "mouse 10 20 3\n"
      "shot out.pgm\n"
      "line  two blanks\n"
      "title t.txt\n"
      "close \n");
  ASSERT_EQ(s.bad_line, 0) << s.problem;
  // Twelve lines less the comment, empty and blank-only ones leave nine steps.
  ASSERT_EQ(s.steps.size(), 9u);
  EXPECT_EQ(s.steps[0].keys, "name.d32\r");
  EXPECT_EQ(s.steps[0].line, 3);
  EXPECT_EQ(s.steps[1].keys, "\r");
  EXPECT_EQ(s.steps[2].keys, "\r");
  EXPECT_EQ(s.steps[3].keys, std::string({'\0', 77}));
  EXPECT_EQ(s.steps[4].kind, ScriptStep::Mouse);
  EXPECT_EQ(s.steps[4].mouse_x, 10);
  EXPECT_EQ(s.steps[4].mouse_y, 20);
  EXPECT_EQ(s.steps[4].mouse_buttons, 3);
  EXPECT_EQ(s.steps[4].line, 8);
  EXPECT_EQ(s.steps[5].kind, ScriptStep::Shot);
  EXPECT_EQ(s.steps[5].file, "out.pgm");
  EXPECT_EQ(s.steps[6].keys, " two blanks\r");
  EXPECT_EQ(s.steps[7].kind, ScriptStep::Title);
  EXPECT_EQ(s.steps[7].file, "t.txt");
  EXPECT_EQ(s.steps[8].kind, ScriptStep::Close);
}

// Each case expects its first bad line: wrong case, a leading blank, missing or extra arguments, a
// negative mouse value, or "wait" on a last line without newline.
TEST(Script, MalformedLineIsFoundByNumber) {
  struct {
    const char* text;
    int line;
  } cases[] = {
      {"line a\nkye x\n", 2}, {"key\n", 1},
      {"key Escape\n", 1},    {"# x\n\nmouse 1 2\n", 3},
      {"mouse 1 2 3 4\n", 1}, {"mouse -1 0 0\n", 1},
      {"mouse a b c\n", 1},   {"shot\n", 1},
      {"shot   \n", 1},       {"Line x\n", 1},
      {" line x\n", 1},       {"line x\nline y\nwait 5", 3},
      {"title\n", 1},         {"close now\n", 1},
  };
  for (auto& tc : cases) {
    ParsedScript s = ParseScript(tc.text);
    EXPECT_EQ(s.bad_line, tc.line) << tc.text;
    EXPECT_FALSE(s.problem.empty());
  }
}

}  // namespace
}  // namespace ostrovan::pc
