// Letter case the DOS way: only the ASCII letters have a case; every other
// byte, accented letters included, is its own.
#pragma once

#include <string_view>

namespace ostrovan {

constexpr char FoldToLower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
constexpr char FoldToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldToLower(a[i]) != FoldToLower(b[i])) return false;
  return true;
}

}  // namespace ostrovan
