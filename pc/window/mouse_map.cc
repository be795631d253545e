#include "pc/window/mouse_map.h"

#include <SDL.h>

#include <algorithm>

namespace ostrovan::pc::window {

MouseState ToDriverUnits(int logical_x, int logical_y, int logical_width, int logical_height,
                         std::uint32_t sdl_buttons) {
  const int x = std::clamp(logical_x, 0, logical_width - 1);
  const int y = std::clamp(logical_y, 0, logical_height - 1);
  MouseState m;
  m.x = 2 * (x * kScreenWidth / logical_width);
  m.y = y * kScreenHeight / logical_height;
  if (sdl_buttons & SDL_BUTTON_LMASK) m.buttons |= 1;
  if (sdl_buttons & SDL_BUTTON_RMASK) m.buttons |= 2;
  if (sdl_buttons & SDL_BUTTON_MMASK) m.buttons |= 4;
  return m;
}

}  // namespace ostrovan::pc::window
