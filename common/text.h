// Length-counted text with a fixed capacity. Storing a longer value keeps the
// first characters and drops the rest without notice, which is how every text
// field of these tools behaves.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace ostrovan {

template <std::size_t Max>
class Text {
 public:
  static constexpr std::size_t Capacity = Max;

  Text() = default;
  Text(std::string_view s) { Assign(s); }  // NOLINT: implicit on purpose, like a Pascal string
  Text& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }

  void Assign(std::string_view s) {
    len_ = std::min(s.size(), Max);
    if (len_ > 0) std::memcpy(chars_.data(), s.data(), len_);
  }
  void Append(std::string_view s) {
    std::size_t n = std::min(s.size(), Max - len_);
    if (n > 0) std::memcpy(chars_.data() + len_, s.data(), n);
    len_ += n;
  }
  void Append(char c) { Append(std::string_view(&c, 1)); }
  void Clear() { len_ = 0; }

  std::string_view View() const { return std::string_view(chars_.data(), len_); }
  operator std::string_view() const { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }
  std::size_t Size() const { return len_; }
  bool Empty() const { return len_ == 0; }
  char operator[](std::size_t i) const { return chars_[i]; }

  friend bool operator==(const Text& a, std::string_view b) { return a.View() == b; }

 private:
  std::array<char, Max> chars_{};
  std::size_t len_ = 0;
};

// The longest text any routine takes by value.
using ShortString = Text<255>;

}  // namespace ostrovan
