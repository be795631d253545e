/*
 * Table tests of the world builder's text helpers: number conversion for script arguments, ASCII
 * case change, decimal output, cutting directories and extensions from names, and splitting BIGL's
 * two numbers.
 */
#include "world/text_routines.h"

#include <gtest/gtest.h>

#include <string>

#include "world/driver.h"

namespace ostrovan::world {
namespace {

struct StrToIntCase {
  std::string text;
  std::int16_t value;
};

TEST(StrToInt, ConvertsAsTheScriptsExpect) {
  // Leading blanks are allowed, but nothing may follow the number. The value is read as 32 bits
  // and cut to its low 16: 40000 - 65536 = -25536, and 0x7FFFFFFF gives -1. Anything outside 32
  // bits fails to 0.
  const StrToIntCase cases[] = {
      {"86", 86},
      {"  86", 86},
      {"$56", 86},
      {"$ff", 255},
      {"-1", -1},
      {"+7", 7},
      {"40000", -25536},
      {"65537", 1},
      {"$FFFF", -1},
      {"-$10", -16},
      {"0", 0},
      {"-0", 0},
      {"2147483647", -1},
      {"-2147483648", 0},
      {"$FFFFFFFF", -1},
      {"$10000", 0},
      {"00000000000000000042", 42},
      // Every failed conversion gives 0.
      {"", 0},
      {"86 ", 0},
      {"\t86", 0},
      {"+", 0},
      {"-", 0},
      {"$", 0},
      {"-$", 0},
      {"x", 0},
      {"3x", 0},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"$100000000", 0},
      {"1 2", 0},
      {"+-1", 0},
      {"$G", 0},
      {"0x10", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrToInt(std::string_view(c.text)), c.value) << "text: '" << c.text << "'";
}

TEST(CaseRoutines, ChangeOnlyAsciiLetters) {
  // Only A-Z and a-z change; their ASCII neighbours and bytes above 127 stay.
  const std::string mixed = "Ab z{@[`}~ 09 \xe9\xc9 Graph.D32";
  EXPECT_EQ(UpperCase(std::string_view(mixed)).Str(), "AB Z{@[`}~ 09 \xe9\xc9 GRAPH.D32");
  EXPECT_EQ(LowerCase(std::string_view(mixed)).Str(), "ab z{@[`}~ 09 \xe9\xc9 graph.d32");
  std::string all(255, 'q');
  EXPECT_EQ(UpperCase(std::string_view(all)).Size(), 255u);
}

TEST(IntToStr, WritesPlainDecimal) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {0, "0"}, {7, "7"}, {-25536, "-25536"}, {50, "50"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(IntToStr(n).Str(), text);
}

TEST(StripDirectory, CutsAfterTheLastBackslashOnly) {
  // Only a backslash separates; a slash or a drive colon is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"world", "world"},
      {"c:\\games\\world", "world"},
      {"a:world", "a:world"},
      {"dir/world", "dir/world"},
      {"dir\\", ""},
      {"\\x", "x"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StripDirectory(std::string_view(in)).Str(), out);
}

TEST(BaseNameOf, CutsTheExtensionFirstAndTheDirectorySecond) {
  // The extension goes first, so a dot in a folder wins: old.dir\world gives old. Results stop at
  // 100 characters.
  const std::pair<std::string, std::string> cases[] = {
      {"world", "world"},        {"WORLD.WLD", "WORLD"},
      {"world.txt", "world"},    {"c:\\games\\world.wld", "world"},
      {"old.dir\\world", "old"}, {"..\\world.wld", ""},
      {"a:world", "a:world"},    {std::string(120, 'w'), std::string(100, 'w')},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(BaseNameOf(std::string_view(in)).Str(), out) << "parameter: " << in;
}

TEST(ParseBiglArgs, SplitsAtTheFirstBlank) {
  struct Case {
    std::string text;
    int first, second;
  };
  // A lone number goes to the second field. The second part 4 5 fails to 0, and each value keeps
  // its low byte, so 300 gives 44.
  const Case cases[] = {
      {"3 4", 3, 4},       {"3", 0, 3}, {"3  4", 3, 4},       {" 3 4", 0, 0}, {"3 4 5", 3, 0},
      {"300 -1", 44, 255}, {"", 0, 0},  {"$10 $FF", 16, 255}, {"x 4", 0, 4},  {"3 ", 3, 0},
  };
  for (const auto& c : cases) {
    WorldDescription world;
    // 0xEE in both fields shows that each case writes both.
    world.BiglFirst = world.BiglSecond = 0xEE;
    ParseBiglArgs(world, std::string_view(c.text));
    EXPECT_EQ(world.BiglFirst, c.first) << "text: '" << c.text << "'";
    EXPECT_EQ(world.BiglSecond, c.second) << "text: '" << c.text << "'";
  }
}

}  // namespace
}  // namespace ostrovan::world
