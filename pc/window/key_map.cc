#include "pc/window/key_map.h"

namespace ostrovan::pc::window {
namespace {

KeyDown Key(std::uint8_t ascii) {
  return {KeyDown::Key, DosKey{ascii, 0}};
}
KeyDown Extended(std::uint8_t code) {
  return {KeyDown::Key, DosKey{0, code}};
}

// A keypad key: its character with Num Lock, its cursor key without.
struct KeypadKey {
  SDL_Scancode scancode;
  char digit;
  std::uint8_t scan;  // 0: the key does nothing without Num Lock
};
constexpr KeypadKey Keypad[] = {
    {SDL_SCANCODE_KP_7, '7', scan::Home},
    {SDL_SCANCODE_KP_8, '8', scan::Up},
    {SDL_SCANCODE_KP_9, '9', scan::PgUp},
    {SDL_SCANCODE_KP_4, '4', scan::Left},
    {SDL_SCANCODE_KP_5, '5', 0},
    {SDL_SCANCODE_KP_6, '6', scan::Right},
    {SDL_SCANCODE_KP_1, '1', scan::End},
    {SDL_SCANCODE_KP_2, '2', scan::Down},
    {SDL_SCANCODE_KP_3, '3', scan::PgDn},
    {SDL_SCANCODE_KP_0, '0', scan::Ins},
    {SDL_SCANCODE_KP_PERIOD, '.', scan::Del},
};

// The keypad's + and -: the same character whatever Num Lock says. Taken
// from the key-down event rather than left to text input, since a browser
// types nothing for them where the page keeps the key from it.
struct KeypadSign {
  SDL_Scancode scancode;
  char sign;
};
constexpr KeypadSign KeypadSigns[] = {
    {SDL_SCANCODE_KP_PLUS, '+'},
    {SDL_SCANCODE_KP_MINUS, '-'},
};

}  // namespace

KeyDown MapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod) {
  const bool ctrl = mod & KMOD_CTRL;
  const bool shift = mod & KMOD_SHIFT;

  if (ctrl &&
      (keycode == SDLK_c || scancode == SDL_SCANCODE_PAUSE || scancode == SDL_SCANCODE_CANCEL)) {
    return {KeyDown::Break, {}};
  }

  for (const KeypadKey& k : Keypad) {
    if (k.scancode != scancode) continue;
    const bool numeric = static_cast<bool>(mod & KMOD_NUM) != shift;
    if (numeric) return Key(static_cast<std::uint8_t>(k.digit));
    if (k.scan == 0) return {};
    return Extended(k.scan);
  }
  for (const KeypadSign& k : KeypadSigns)
    if (k.scancode == scancode) return Key(static_cast<std::uint8_t>(k.sign));

  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      return Key(ctrl ? key::CtrlEnter : key::Enter);
    case SDL_SCANCODE_ESCAPE:
      return Key(key::Esc);
    case SDL_SCANCODE_BACKSPACE:
      return Key(key::Backspace);
    case SDL_SCANCODE_TAB:
      return shift ? Extended(scan::ShiftTab) : Key(key::Tab);
    case SDL_SCANCODE_HOME:
      return Extended(scan::Home);
    case SDL_SCANCODE_UP:
      return Extended(scan::Up);
    case SDL_SCANCODE_PAGEUP:
      return Extended(scan::PgUp);
    case SDL_SCANCODE_LEFT:
      return Extended(scan::Left);
    case SDL_SCANCODE_RIGHT:
      return Extended(scan::Right);
    case SDL_SCANCODE_END:
      return Extended(scan::End);
    case SDL_SCANCODE_DOWN:
      return Extended(scan::Down);
    case SDL_SCANCODE_PAGEDOWN:
      return Extended(scan::PgDn);
    case SDL_SCANCODE_INSERT:
      return Extended(scan::Ins);
    case SDL_SCANCODE_DELETE:
      return Extended(scan::Del);
    default:
      break;
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    return Extended(static_cast<std::uint8_t>(scan::F1 + (scancode - SDL_SCANCODE_F1)));
  }

  // Ctrl with a letter gives its control code (Ctrl+A is 1); text input
  // brings nothing for it.
  if (ctrl && !(mod & KMOD_ALT) && keycode >= SDLK_a && keycode <= SDLK_z) {
    return Key(static_cast<std::uint8_t>(keycode - SDLK_a + 1));
  }
  return {};
}

char KeypadCharacter(SDL_Scancode scancode) {
  for (const KeypadKey& k : Keypad)
    if (k.scancode == scancode) return k.digit;
  for (const KeypadSign& k : KeypadSigns)
    if (k.scancode == scancode) return k.sign;
  return 0;
}

std::vector<std::uint8_t> MapTextInput(std::string_view utf8) {
  std::vector<std::uint8_t> keys;
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of a multi-byte character are all 0x80 or above: dropped whole.
    if (byte >= 0x20 && byte < 0x7F) keys.push_back(byte);
  }
  return keys;
}

}  // namespace ostrovan::pc::window
