// Words the DOS way: separated by blanks and tabs, with no quoting.
#pragma once

#include <string_view>
#include <vector>

namespace ostrovan {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of a text, in order; runs of blanks and tabs separate them.
inline std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace ostrovan
