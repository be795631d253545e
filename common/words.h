// Words the DOS way: separated by blanks and tabs, with no quoting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrovan {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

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

// The same words, as strings of their own.
inline std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::string_view word : SplitAtBlanks(text)) words.emplace_back(word);
  return words;
}

// The host's arguments as the one command tail DOS would have handed over:
// joined with single blanks, so that their words are the tail's words.
inline std::string JoinWords(const std::vector<std::string>& args) {
  std::string tail;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) tail += ' ';
    tail += args[i];
  }
  return tail;
}

}  // namespace ostrovan
