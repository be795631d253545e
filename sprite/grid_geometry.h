// Where the edit grid lies on the screen and how the mouse finds a cell in
// it. Cell (0, 0) is at the screen's top-left corner; each cell takes 4x4
// screen pixels (drawn as a 5x5 box that its right and lower neighbours
// overlap), which the mouse driver counts as 8 units across and 4 down.
#pragma once

#include "pc/mouse_units.h"

namespace ostrovan::sprite {

inline constexpr int GridLeft = 0;
inline constexpr int GridTop = 0;
inline constexpr int CellPixels = 4;
inline constexpr int CellMouseWidth = CellPixels * pc::MouseUnitsPerPixelX;
inline constexpr int CellMouseHeight = CellPixels * pc::MouseUnitsPerPixelY;

// The screen pixel where column x (row y) of the grid starts.
constexpr int CellLeft(int x) {
  return GridLeft + CellPixels * x;
}
constexpr int CellTop(int y) {
  return GridTop + CellPixels * y;
}

// The column (row) under a mouse position in driver units; left of (above)
// the grid it is negative, right of (below) it GraphSize or more.
constexpr int CellColumnAt(int mouse_x) {
  return pc::FloorDiv(mouse_x - GridLeft * pc::MouseUnitsPerPixelX, CellMouseWidth);
}
constexpr int CellRowAt(int mouse_y) {
  return pc::FloorDiv(mouse_y - GridTop * pc::MouseUnitsPerPixelY, CellMouseHeight);
}

}  // namespace ostrovan::sprite
