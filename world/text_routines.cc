/*
 * Case folding, number text and name trimming for the world builder. StrToInt turns script text
 * into a 16-bit value, ParseBiglArgs passes each BIGL number through it, and BaseNameOf runs
 * StripExtension and then StripDirectory.
 */
#include "world/text_routines.h"

#include <string>

#include "common/ascii.h"
#include "common/names.h"

namespace ostrovan::world {

ShortString UpperCase(ShortString s) {
  std::string t = s.Str();
  for (char& c : t) c = FoldToUpper(c);
  return ShortString(t);
}

ShortString LowerCase(ShortString s) {
  std::string t = s.Str();
  for (char& c : t) c = FoldToLower(c);
  return ShortString(t);
}

ShortString IntToStr(std::int32_t n) {
  return ShortString(std::to_string(n));
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::int16_t StrToInt(ShortString text) {
  std::string_view s = text.View();
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  // The sign is read before the "$", so "-$10" gives -16.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  std::uint64_t magnitude = 0;
  std::uint64_t limit;
  std::size_t first_digit;
  if (i < s.size() && s[i] == '$') {
    ++i;
    first_digit = i;
    limit = 0xFFFFFFFFu;
    for (; i < s.size() && HexDigit(s[i]) >= 0; ++i) {
      magnitude = magnitude * 16 + std::uint64_t(HexDigit(s[i]));
      // Checked after every digit, so the 64-bit magnitude can never overflow before the limit
      // stops it.
      if (magnitude > limit) return 0;
    }
  } else {
    first_digit = i;
    // A negative number may reach 2^31, so "-2147483648" still parses.
    limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      magnitude = magnitude * 10 + std::uint64_t(s[i] - '0');
      if (magnitude > limit) return 0;
    }
  }
  // No digits, or anything left after them, gives 0.
  if (i == first_digit || i != s.size()) return 0;

  std::uint32_t value = std::uint32_t(magnitude);
  if (negative) value = 0u - value;
  // Only the low 16 bits survive: "$1FFFF" gives 0xFFFF, that is -1; "-5" becomes 0xFFFFFFFB and
  // then -5.
  return std::int16_t(std::uint16_t(value & 0xFFFFu));
}

ShortString StripDirectory(ShortString s) {
  std::string_view v = s.View();
  std::size_t slash = v.rfind('\\');
  if (slash == std::string_view::npos) return s;
  return v.substr(slash + 1);
}

void ParseBiglArgs(WorldDescription& world, ShortString s) {
  std::string_view v = s.View();
  std::size_t blank = v.find(' ');
  std::int16_t first = 0, second;
  // With no blank the whole text is the second number and the first stays 0; after the first
  // blank, any further blank makes StrToInt give 0.
  if (blank == std::string_view::npos) {
    second = StrToInt(s);
  } else {
    first = StrToInt(v.substr(0, blank));
    second = StrToInt(v.substr(blank + 1));
  }
  // Only the low eight bits are kept, so 300 is stored as 44.
  world.BiglFirst = std::uint8_t(first & 0xFF);
  world.BiglSecond = std::uint8_t(second & 0xFF);
}

FieldText BaseNameOf(ShortString parameter) {
  return StripDirectory(StripExtension(parameter)).View();
}

}  // namespace ostrovan::world
