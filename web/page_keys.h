// The editor's keys as the page offers them (its key bar and the line of
// keys under the picture), and the shape of the editor's picture: the page
// builds both from what this says and holds no key code, screen or size of
// its own. Each key is named from pc/dos_keys.h, as every backend names it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "sprite/editor_state.h"

namespace ostrovan::web {

struct PageKey {
  const char* label;   // what the button shows
  const char* name;    // what it does: the button's accessible name
  const char* key;     // the key a keyboard user presses for it
  std::uint8_t ascii;  // what the editor reads: the character, or 0 ...
  std::uint8_t scan;   // ... and the extended key's scan code
  unsigned screens;    // the screens that take it: bits of ScreenBit()
  int group;           // keys of one group stand together
};

constexpr unsigned ScreenBit(sprite::Shown screen) {
  return 1u << static_cast<unsigned>(screen);
}

// Every key the page offers, in the order it offers them.
std::span<const PageKey> PageKeys();

// What the page asks once: {"keys": [{"label", "name", "key", "screens":
// [names], "group"}...], "screen": {"width", "height"}, "grid": {"left",
// "top", "width", "height"}}. The screen is the editor's graphics picture
// in its own pixels, the grid's rectangle in those pixels.
std::string FactsJson();

}  // namespace ostrovan::web
