// Mouse positions in the mouse driver's units. The driver's mode 13h ranges
// are 0..639 across (two units per screen pixel) and 0..199 down.
#pragma once

#include <cstdint>

#include "pc/machine.h"

namespace ostrovan::pc::window {

// A position in the logical pixels of the screen shown (320x200 in graphics
// mode, 640x400 in text mode) and SDL's button state to what the driver
// reports. Positions off the screen (on the letterbox bars, or outside the
// window while a button is held) stop at its edge, as the driver's range does.
MouseState ToDriverUnits(int logical_x, int logical_y, int logical_width, int logical_height,
                         std::uint32_t sdl_buttons);

}  // namespace ostrovan::pc::window
