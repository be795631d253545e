// SDL keyboard events to the keys a DOS program reads: a character code, or
// 0 and a scan code for an extended key. Printable characters come from SDL's
// text input (so the keyboard layout is honoured); everything else from the
// key-down event mapped here.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrovan::pc::window {

// One key of the type-ahead buffer: `ascii` 0 means an extended key whose
// scan code is `scan`.
struct DosKey {
  std::uint8_t ascii = 0;
  std::uint8_t scan = 0;
  bool operator==(const DosKey&) const = default;
};

// DOS scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F2..F10 follow: 60..68
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
}  // namespace scan

struct KeyDown {
  enum Kind {
    kNothing,  // no key for the program (left to text input, or none at all)
    kKey,      // `key` goes into the buffer
    kBreak,    // Ctrl+C or Ctrl+Break
  };
  Kind kind = kNothing;
  DosKey key;
  bool operator==(const KeyDown&) const = default;
};

// What one key-down event means. `mod` is SDL's modifier state, which holds
// Num Lock (KMOD_NUM) too. The keypad's digit keys give their digits when Num
// Lock is on (Shift turns that round, as on a PC) and act as the cursor keys
// otherwise.
KeyDown MapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod);

// The characters of one text-input event that a DOS program can get: the
// printable ASCII characters; others are dropped.
std::vector<std::uint8_t> MapTextInput(std::string_view utf8);

}  // namespace ostrovan::pc::window
