// Mouse positions in the mouse driver's units. The driver's mode 13h ranges
// are 0..639 across (two units per screen pixel) and 0..199 down.
#pragma once

#include <cstdint>

#include "pc/machine.h"
#include "pc/window/view.h"

namespace ostrovan::pc::window {

// A position in window pixels and SDL's button state to what the driver
// reports, for a picture of picture_width x picture_height (320x200 in
// graphics mode, 640x400 in text mode) shown in `view`. A position off the
// picture (on the bars, or outside the window while a button is held) is
// off the screen: outside the driver's range, never at its edge.
MouseState ToDriverUnits(int window_x, int window_y, const View& view, int picture_width,
                         int picture_height, std::uint32_t sdl_buttons);

}  // namespace ostrovan::pc::window
