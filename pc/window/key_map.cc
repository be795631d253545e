#include "pc/window/key_map.h"

namespace ostrovan::pc::window {
namespace {

KeyDown Key(std::uint8_t ascii) { return {KeyDown::kKey, DosKey{ascii, 0}}; }
KeyDown Extended(std::uint8_t code) { return {KeyDown::kKey, DosKey{0, code}}; }

// A keypad key: its character with Num Lock, its cursor key without.
struct KeypadKey {
  SDL_Scancode scancode;
  char digit;
  std::uint8_t scan;  // 0: the key does nothing without Num Lock
};
constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_7, '7', scan::kHome}, {SDL_SCANCODE_KP_8, '8', scan::kUp},
    {SDL_SCANCODE_KP_9, '9', scan::kPgUp}, {SDL_SCANCODE_KP_4, '4', scan::kLeft},
    {SDL_SCANCODE_KP_5, '5', 0},           {SDL_SCANCODE_KP_6, '6', scan::kRight},
    {SDL_SCANCODE_KP_1, '1', scan::kEnd},  {SDL_SCANCODE_KP_2, '2', scan::kDown},
    {SDL_SCANCODE_KP_3, '3', scan::kPgDn}, {SDL_SCANCODE_KP_0, '0', scan::kIns},
    {SDL_SCANCODE_KP_PERIOD, '.', scan::kDel},
};

}  // namespace

KeyDown MapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t mod) {
  const bool ctrl = mod & KMOD_CTRL;
  const bool shift = mod & KMOD_SHIFT;

  if (ctrl && (keycode == SDLK_c || scancode == SDL_SCANCODE_PAUSE ||
               scancode == SDL_SCANCODE_CANCEL)) {
    return {KeyDown::kBreak, {}};
  }

  for (const KeypadKey& k : kKeypad) {
    if (k.scancode != scancode) continue;
    const bool numeric = static_cast<bool>(mod & KMOD_NUM) != shift;
    if (numeric) return Key(static_cast<std::uint8_t>(k.digit));
    if (k.scan == 0) return {};
    return Extended(k.scan);
  }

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
      return shift ? Extended(scan::kShiftTab) : Key(key::Tab);
    case SDL_SCANCODE_HOME:
      return Extended(scan::kHome);
    case SDL_SCANCODE_UP:
      return Extended(scan::kUp);
    case SDL_SCANCODE_PAGEUP:
      return Extended(scan::kPgUp);
    case SDL_SCANCODE_LEFT:
      return Extended(scan::kLeft);
    case SDL_SCANCODE_RIGHT:
      return Extended(scan::kRight);
    case SDL_SCANCODE_END:
      return Extended(scan::kEnd);
    case SDL_SCANCODE_DOWN:
      return Extended(scan::kDown);
    case SDL_SCANCODE_PAGEDOWN:
      return Extended(scan::kPgDn);
    case SDL_SCANCODE_INSERT:
      return Extended(scan::kIns);
    case SDL_SCANCODE_DELETE:
      return Extended(scan::kDel);
    default:
      break;
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    return Extended(static_cast<std::uint8_t>(scan::kF1 + (scancode - SDL_SCANCODE_F1)));
  }

  // Ctrl with a letter gives its control code (Ctrl+A is 1); text input
  // brings nothing for it.
  if (ctrl && !(mod & KMOD_ALT) && keycode >= SDLK_a && keycode <= SDLK_z) {
    return Key(static_cast<std::uint8_t>(keycode - SDLK_a + 1));
  }
  return {};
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
