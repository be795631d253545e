/*
 * Edits the grid in place: single cells, whole rows and columns at the cursor, copy and paste, and
 * whole-grid transforms. Each transform first copies the grid into the copy buffer and reads from
 * there, replacing whatever the buffer held; rotate and the mirrors then park the cursor on the
 * last cell.
 */
#include "sprite/grid_ops.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

void CursorToLastCell(EditorState& ed) {
  ed.CursorX = N - 1;
  ed.CursorY = N - 1;
}

}  // namespace

void SetCell(EditorState& ed, int x, int y) {
  Cell(ed.EditGrid, x, y) = 1;
}
void ClearCell(EditorState& ed, int x, int y) {
  Cell(ed.EditGrid, x, y) = 0;
}

void ToggleRow(EditorState& ed) {
  for (int x = 0; x < N; ++x) {
    std::uint8_t& cell = Cell(ed.EditGrid, x, ed.CursorY);
    // Cells are 0 or 1, so 1 - cell flips them.
    cell = std::uint8_t(1 - cell);
  }
}

void ToggleColumn(EditorState& ed) {
  for (int y = 0; y < N; ++y) {
    std::uint8_t& cell = Cell(ed.EditGrid, ed.CursorX, y);
    cell = std::uint8_t(1 - cell);
  }
}

void CopyToBuffer(EditorState& ed) {
  ed.CopyBuffer = ed.EditGrid;
}
void PasteFromBuffer(EditorState& ed) {
  ed.EditGrid = ed.CopyBuffer;
}

void RotateGrid(EditorState& ed) {
  CopyToBuffer(ed);
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) Cell(ed.EditGrid, x, y) = Cell(ed.CopyBuffer, N - 1 - y, x);
  CursorToLastCell(ed);
}

void MirrorLeftRight(EditorState& ed) {
  CopyToBuffer(ed);
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) Cell(ed.EditGrid, x, y) = Cell(ed.CopyBuffer, N - 1 - x, y);
  CursorToLastCell(ed);
}

void MirrorTopBottom(EditorState& ed) {
  CopyToBuffer(ed);
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) Cell(ed.EditGrid, x, y) = Cell(ed.CopyBuffer, x, N - 1 - y);
  CursorToLastCell(ed);
}

void ShiftGrid(EditorState& ed, std::int16_t dx, std::int16_t dy) {
  CopyToBuffer(ed);
  ed.EditGrid.fill(0);
  for (int x = 0; x < N; ++x) {
    for (int y = 0; y < N; ++y) {
      // Cells are read from (x + dx, y + dy), so a positive dx moves the picture left; cells
      // shifted in from outside stay clear.
      int sx = x + dx, sy = y + dy;
      if (sx >= 0 && sx < N && sy >= 0 && sy < N)
        Cell(ed.EditGrid, x, y) = Cell(ed.CopyBuffer, sx, sy);
    }
  }
}

}  // namespace ostrovan::sprite
