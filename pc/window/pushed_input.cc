#include "pc/window/pushed_input.h"

#include <SDL.h>

#include <cstdint>

namespace ostrovan::pc::window {
namespace {

void PushUserEvent(int code, std::intptr_t first, std::intptr_t second) {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  event.user.code = code;
  event.user.data1 = reinterpret_cast<void*>(first);
  event.user.data2 = reinterpret_cast<void*>(second);
  SDL_PushEvent(&event);
}

}  // namespace

void PushDosKey(std::uint8_t ascii, std::uint8_t scan) {
  PushUserEvent(PushedKeyCode, ascii, scan);
}

void PushPointer(int x, int y, int buttons) {
  // An event has two words: the buttons (two bits) ride below y.
  PushUserEvent(PushedPointerCode, x, std::intptr_t(y) * 4 + (buttons & 3));
}

}  // namespace ostrovan::pc::window
