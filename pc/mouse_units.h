// Screen pixels as the mouse driver counts them, and the one rule that turns
// a position into a pixel, a column or a cell: division that rounds down, so
// a position left of or above what it is counted from comes out negative
// rather than joining column or row 0.
#pragma once

namespace ostrovan::pc {

// The driver's units per screen pixel in mode 13h: two across, one down.
inline constexpr int MouseUnitsPerPixelX = 2;
inline constexpr int MouseUnitsPerPixelY = 1;

constexpr int FloorDiv(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace ostrovan::pc
