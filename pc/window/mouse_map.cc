/*
 * Maps a window position through the view to picture pixels, then scales those to screen pixels
 * and driver units.
 */
#include "pc/window/mouse_map.h"

#include <SDL.h>

#include "pc/mouse_units.h"

namespace ostrovan::pc::window {

MouseState ToDriverUnits(int window_x, int window_y, const View& view, int picture_width,
                         int picture_height, std::uint32_t sdl_buttons) {
  // With view.x 40 and scale 2, window x 38 gives FloorDiv(-2, 2) = -1, not 0, so a bar stays off
  // the picture.
  const int x = FloorDiv(window_x - view.x, view.scale);
  const int y = FloorDiv(window_y - view.y, view.scale);
  MouseState m;
  // Pixels left of and above the picture are negative: off the screen.
  m.x = MouseUnitsPerPixelX * FloorDiv(x * ScreenWidth, picture_width);
  m.y = MouseUnitsPerPixelY * FloorDiv(y * ScreenHeight, picture_height);
  if (sdl_buttons & SDL_BUTTON_LMASK) m.buttons |= 1;
  if (sdl_buttons & SDL_BUTTON_RMASK) m.buttons |= 2;
  if (sdl_buttons & SDL_BUTTON_MMASK) m.buttons |= 4;
  return m;
}

}  // namespace ostrovan::pc::window
