/*
 * Turns pointer readings into cell edits. Each reading becomes a cell, joined by a Bresenham line
 * to the previous cell while the same buttons stay held. Every cell on that line whose state
 * differs is painted and reported.
 */
#include "sprite/stroke.h"

#include <cstdlib>

#include "sprite/grid_geometry.h"
#include "sprite/grid_ops.h"

namespace ostrovan::sprite {
namespace {

bool InGrid(int x, int y) {
  return x >= 0 && x < GraphSize && y >= 0 && y < GraphSize;
}

void Paint(EditorState& ed, int x, int y, bool set, std::vector<CellChange>& changes) {
  if (!InGrid(x, y) || bool(Cell(ed.EditGrid, x, y)) == set) return;
  if (set)
    SetCell(ed, x, y);
  else
    ClearCell(ed, x, y);
  changes.push_back({x, y, set});
}

}  // namespace

std::vector<CellChange> Stroke::MoveTo(EditorState& ed, std::uint16_t mouse_x,
                                       std::uint16_t mouse_y, std::uint16_t buttons) {
  std::vector<CellChange> changes;
  // The driver's registers are signed: a position beside the grid lies
  // outside 0..N-1.
  const int x = CellColumnAt(std::int16_t(mouse_x)), y = CellRowAt(std::int16_t(mouse_y));
  // A press, a release or a change of buttons starts afresh, so the line shrinks to the single
  // cell under the pointer.
  const bool line = buttons != 0 && buttons == buttons_;
  int from_x = line ? x_ : x, from_y = line ? y_ : y;
  buttons_ = buttons;
  x_ = x;
  y_ = y;
  // Position and buttons are kept even when nothing is painted, so the next matching reading joins
  // from here.
  if (buttons != 1 && buttons != 2) return changes;
  // Bresenham's line, both ends included.
  const int dx = std::abs(x - from_x), dy = -std::abs(y - from_y);
  const int step_x = from_x < x ? 1 : -1, step_y = from_y < y ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Paint(ed, from_x, from_y, buttons == 1, changes);
    if (from_x == x && from_y == y) break;
    // From (0,0) to (3,1): dx 3, dy -1 and error 2 paint (0,0), (1,0), (2,1) and (3,1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      from_x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      from_y += step_y;
    }
  }
  return changes;
}

}  // namespace ostrovan::sprite
