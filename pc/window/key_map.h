// SDL keyboard events to the keys a DOS program reads: a character code, or
// 0 and a scan code for an extended key. Printable characters come from SDL's
// text input (so the keyboard layout is honoured); everything else from the
// key-down event mapped here.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "pc/dos_keys.h"

namespace ostrovan::pc::window {

// One key of the type-ahead buffer: `ascii` 0 means an extended key whose
// scan code is `scan`.
struct DosKey {
  std::uint8_t ascii = 0;
  std::uint8_t scan = 0;
  bool operator==(const DosKey&) const = default;
};

struct KeyDown {
  enum Kind {
    Nothing,  // no key for the program (left to text input, or none at all)
    Key,      // `key` goes into the buffer
    Break,    // Ctrl+C or Ctrl+Break
  };
  Kind kind = Nothing;
  DosKey key;
  bool operator==(const KeyDown&) const = default;
};

// What one key-down event means. `mod` is SDL's modifier state, which holds
// Num Lock (KMOD_NUM) too. The keypad's digit keys give their digits when Num
// Lock is on (Shift turns that round, as on a PC) and act as the cursor keys
// otherwise. The keypad's + and - give + and - at any time.
KeyDown MapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod);

// The character a keypad key types with Num Lock on ('0'..'9', '.', '+',
// '-'), or 0 for any other key. The host may bring it as text input of its own as well.
char KeypadCharacter(SDL_Scancode scancode);

// The characters of one text-input event that a DOS program can get: the
// printable ASCII characters; others are dropped.
std::vector<std::uint8_t> MapTextInput(std::string_view utf8);

}  // namespace ostrovan::pc::window
