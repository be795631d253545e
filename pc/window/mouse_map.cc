#include "pc/window/mouse_map.h"

#include <SDL.h>

namespace ostrovan::pc::window {
namespace {

// Division that rounds down, so that the pixels left of and above the
// picture give negative positions rather than joining column or row 0.
int FloorDiv(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

MouseState ToDriverUnits(int window_x, int window_y, const View& view, int picture_width,
                         int picture_height, std::uint32_t sdl_buttons) {
  const int x = FloorDiv(window_x - view.x, view.scale);
  const int y = FloorDiv(window_y - view.y, view.scale);
  MouseState m;
  m.x = 2 * FloorDiv(x * ScreenWidth, picture_width);
  m.y = FloorDiv(y * ScreenHeight, picture_height);
  if (sdl_buttons & SDL_BUTTON_LMASK) m.buttons |= 1;
  if (sdl_buttons & SDL_BUTTON_RMASK) m.buttons |= 2;
  if (sdl_buttons & SDL_BUTTON_MMASK) m.buttons |= 4;
  return m;
}

}  // namespace ostrovan::pc::window
