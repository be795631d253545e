/*
 * Checks how SDL keyboard events become DOS-style keys. MapKeyDown turns a scancode, keycode and
 * modifier mask into a KeyDown: an ASCII key, an extended key (ASCII 0 plus a scan code), a Break,
 * or nothing. Printable characters are left to MapTextInput, which keeps ASCII from the text-input
 * string. KeypadCharacter names the character a keypad key's own text input brings, since its
 * key-down has already produced that key. Each table row gives what one key press must yield.
 */
#include "pc/window/key_map.h"

#include <gtest/gtest.h>

namespace ostrovan::pc::window {
namespace {

// One key press and the KeyDown it must give; `what` names the row in a failure message.
struct Case {
  const char* what;
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  std::uint16_t mod;
  KeyDown want;
};

// A plain key: the ASCII code with scan byte 0, as Enter (13) or Ctrl+A (1).
KeyDown Key(std::uint8_t ascii) {
  return {KeyDown::Key, {ascii, 0}};
}
// An extended key: ASCII 0 plus a scan code, as F1 (59) or Up (72), so a reader tells the two
// kinds apart by the zero first byte.
KeyDown Ext(std::uint8_t scan) {
  return {KeyDown::Key, {0, scan}};
}
// A value-initialised KeyDown is the "no key" result expected for letters, Shift alone, F11 and
// keypad 5 without Num Lock.
constexpr KeyDown Nothing{};
constexpr KeyDown Break{KeyDown::Break, {}};

TEST(KeyMapTest, KeyDownToDosKeys) {
  // On the keypad, Num Lock and Shift act as an exclusive or: exactly one of them gives the digit,
  // neither or both give the cursor key, so keypad 8 with Num Lock and Shift is Up (72). The grey
  // arrows ignore Num Lock. Ctrl+letter gives letter minus 'a' plus 1 (Z is 26), and Ctrl+C is
  // chosen by keycode, not scancode, so it is Break on any layout.
  const Case cases[] = {
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, Key(13)},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, Key(13)},
      {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, Key(27)},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, Key(8)},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, Key(9)},
      {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, Ext(15)},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, Ext(59)},
      {"F2", SDL_SCANCODE_F2, SDLK_F2, 0, Ext(60)},
      {"F9", SDL_SCANCODE_F9, SDLK_F9, 0, Ext(67)},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, Ext(68)},
      {"F11 is not a key of the old keyboard BIOS", SDL_SCANCODE_F11, SDLK_F11, 0, Nothing},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, Ext(71)},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, Ext(72)},
      {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, Ext(73)},
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, Ext(75)},
      {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, Ext(77)},
      {"End", SDL_SCANCODE_END, SDLK_END, 0, Ext(79)},
      {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, Ext(80)},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, Ext(81)},
      {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, Ext(82)},
      {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, Ext(83)},
      {"grey arrow with Num Lock on stays an arrow", SDL_SCANCODE_UP, SDLK_UP, KMOD_NUM, Ext(72)},
      // The keypad: digits with Num Lock, cursor keys without, Shift swaps.
      {"keypad 8, Num Lock on", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Key('8')},
      {"keypad 8, Num Lock off", SDL_SCANCODE_KP_8, SDLK_KP_8, 0, Ext(72)},
      {"keypad 8, Num Lock on, Shift", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM | KMOD_RSHIFT,
       Ext(72)},
      {"keypad 8, Num Lock off, Shift", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_LSHIFT, Key('8')},
      {"keypad 2, Num Lock on", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM, Key('2')},
      {"keypad 2, Num Lock off", SDL_SCANCODE_KP_2, SDLK_KP_2, 0, Ext(80)},
      {"keypad 4, Num Lock on", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM, Key('4')},
      {"keypad 4, Num Lock off", SDL_SCANCODE_KP_4, SDLK_KP_4, 0, Ext(75)},
      {"keypad 6, Num Lock on", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NUM, Key('6')},
      {"keypad 6, Num Lock off", SDL_SCANCODE_KP_6, SDLK_KP_6, 0, Ext(77)},
      {"keypad 7, Num Lock off", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, Ext(71)},
      {"keypad 9, Num Lock off", SDL_SCANCODE_KP_9, SDLK_KP_9, 0, Ext(73)},
      {"keypad 1, Num Lock off", SDL_SCANCODE_KP_1, SDLK_KP_1, 0, Ext(79)},
      {"keypad 3, Num Lock off", SDL_SCANCODE_KP_3, SDLK_KP_3, 0, Ext(81)},
      {"keypad 0, Num Lock off", SDL_SCANCODE_KP_0, SDLK_KP_0, 0, Ext(82)},
      {"keypad 0, Num Lock on", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, Key('0')},
      {"keypad ., Num Lock off", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, Ext(83)},
      {"keypad ., Num Lock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, Key('.')},
      {"keypad 5, Num Lock off, gives nothing", SDL_SCANCODE_KP_5, SDLK_KP_5, 0, Nothing},
      {"keypad 5, Num Lock on", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, Key('5')},
      // The keypad's + and - whatever Num Lock says: the key-down event
      // brings them, and the text of their own is not a second key.
      {"keypad plus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 0, Key('+')},
      {"keypad plus, Num Lock on", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NUM, Key('+')},
      {"keypad minus", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0, Key('-')},
      // Printable keys are left to text input.
      {"letter", SDL_SCANCODE_A, SDLK_a, 0, Nothing},
      {"shifted letter", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, Nothing},
      {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, Nothing},
      {"main row digit", SDL_SCANCODE_8, SDLK_8, KMOD_NUM, Nothing},
      {"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, Nothing},
      // Control keys.
      {"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, Key(1)},
      {"Ctrl+Z", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, Key(26)},
      {"Ctrl+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, Key(10)},
      {"Ctrl+C", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, Break},
      {"Ctrl+C on a layout with C elsewhere", SDL_SCANCODE_I, SDLK_c, KMOD_RCTRL, Break},
      {"Ctrl+Break", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL, Break},
      {"Pause alone", SDL_SCANCODE_PAUSE, SDLK_PAUSE, 0, Nothing},
  };
  // Kind, ASCII and scan byte are compared separately so a failure shows which part differs.
  for (const Case& c : cases) {
    const KeyDown got = MapKeyDown(c.scancode, c.keycode, c.mod);
    EXPECT_EQ(got.kind, c.want.kind) << c.what;
    EXPECT_EQ(got.key.ascii, c.want.key.ascii) << c.what;
    EXPECT_EQ(got.key.scan, c.want.key.scan) << c.what;
  }
}

// What a keypad key's own text input brings, which its key-down has given.
TEST(KeyMapTest, KeypadCharacterIsWhatTheKeyDownGave) {
  // Keypad digits, point, plus and minus bring their own character as text input.
  EXPECT_EQ(KeypadCharacter(SDL_SCANCODE_KP_8), '8');
  EXPECT_EQ(KeypadCharacter(SDL_SCANCODE_KP_PERIOD), '.');
  EXPECT_EQ(KeypadCharacter(SDL_SCANCODE_KP_PLUS), '+');
  EXPECT_EQ(KeypadCharacter(SDL_SCANCODE_KP_MINUS), '-');
  // Main-row keys that share a character with the keypad give 0, so their text is not taken as
  // already delivered.
  EXPECT_EQ(KeypadCharacter(SDL_SCANCODE_EQUALS), 0);
  EXPECT_EQ(KeypadCharacter(SDL_SCANCODE_MINUS), 0);
}

// Only printable ASCII survives, space and '~' included; bytes of a multi-byte UTF-8 character are
// dropped whole.
TEST(KeyMapTest, TextInputKeepsPrintableAscii) {
  EXPECT_EQ(MapTextInput("a"), (std::vector<std::uint8_t>{'a'}));
  EXPECT_EQ(MapTextInput("H+ 2~"), (std::vector<std::uint8_t>{'H', '+', ' ', '2', '~'}));
  // A character outside ASCII (here e acute and a euro sign) is no key.
  EXPECT_EQ(MapTextInput("x\xC3\xA9y\xE2\x82\xAC"), (std::vector<std::uint8_t>{'x', 'y'}));
  // DEL (0x7F) is not printable, so a string of it alone gives no keys.
  EXPECT_TRUE(MapTextInput("\x7F").empty());
}

}  // namespace
}  // namespace ostrovan::pc::window
