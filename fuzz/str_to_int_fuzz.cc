// StrToInt against a plain reading of its rules, and ParseBiglArgs against
// the same, on any text of up to 255 characters.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "common/text.h"
#include "world/text_routines.h"
#include "world/world.h"

namespace {

// Spaces, an optional sign, then "$" and hex digits or decimal digits that
// end the text; the value within 32 bits (signed for decimal). Empty when the
// text does not convert.
std::optional<std::int64_t> ReferenceValue(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::int64_t sign = 1;
  if (i < s.size() && s[i] == '-')
    sign = -1, ++i;
  else if (i < s.size() && s[i] == '+')
    ++i;
  const bool hex = i < s.size() && s[i] == '$';
  if (hex) ++i;
  if (i == s.size()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    magnitude = magnitude * (hex ? 16 : 10) + digit;
    if (magnitude > 0xFFFFFFFFLL) return std::nullopt;
  }
  const std::int64_t value = sign * magnitude;
  if (hex) return value;
  if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
  return value;
}

std::int16_t Reference(std::string_view s) {
  std::optional<std::int64_t> v = ReferenceValue(s);
  if (!v) return 0;
  return std::int16_t(std::uint16_t(std::uint64_t(*v) & 0xFFFF));
}

[[noreturn]] void Fail(const char* what, std::string_view s) {
  std::fprintf(stderr, "str_to_int: %s for \"%.*s\"\n", what, int(s.size()), s.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 255) size = 255;
  const std::string_view s(reinterpret_cast<const char*>(data), size);

  if (ostrovan::world::StrToInt(s) != Reference(s)) Fail("StrToInt differs", s);

  ostrovan::world::WorldDescription world;
  ostrovan::world::ParseBiglArgs(world, s);
  const std::size_t blank = s.find(' ');
  const std::int16_t first = blank == std::string_view::npos ? 0 : Reference(s.substr(0, blank));
  const std::int16_t second = Reference(blank == std::string_view::npos ? s : s.substr(blank + 1));
  if (world.BiglFirst != std::uint8_t(first & 0xFF) ||
      world.BiglSecond != std::uint8_t(second & 0xFF))
    Fail("ParseBiglArgs differs", s);
  return 0;
}
