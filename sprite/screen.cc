#include "sprite/screen.h"

#include <cstring>

#include "sprite/graph_store.h"
#include "sprite/grid_geometry.h"

namespace ostrovan::sprite {

void FillBox(FrameBuffer& screen, std::uint16_t x1, std::uint16_t y1, std::uint16_t x2,
             std::uint16_t y2, std::uint8_t colour) {
  // One colour makes the fill order invisible: rows are faster than columns.
  for (int y = y1; y <= y2; ++y)
    std::memset(screen.data() + y * pc::ScreenWidth + x1, colour, std::size_t(x2 - x1 + 1));
}

void ClearScreen(FrameBuffer& screen) {
  FillBox(screen, 0, 0, 319, 199, BackgroundColour);
}

namespace {

// The box of cell (x, y) reaching `extent` pixels past the cell's own
// CellPixels - 1: 1 for the overlapping 5x5 box, 0 for the cell's own block.
void FillCellBox(FrameBuffer& screen, int x, int y, int extent, std::uint8_t colour) {
  const int last = CellPixels - 1 + extent;
  FillBox(screen, std::uint16_t(CellLeft(x)), std::uint16_t(CellTop(y)),
          std::uint16_t(CellLeft(x) + last), std::uint16_t(CellTop(y) + last), colour);
}

}  // namespace

void DrawGrid(const EditorState& ed, FrameBuffer& screen) {
  for (int y = 0; y < GraphSize; ++y)
    for (int x = 0; x < GraphSize; ++x)
      FillCellBox(screen, x, y, 1, Cell(ed.EditGrid, x, y) ? SetColour : ClearColour);
}

void DrawCursorBlock(const EditorState& ed, FrameBuffer& screen) {
  FillCellBox(screen, ed.CursorX, ed.CursorY, 1, CursorColour);
}

void DrawCell(FrameBuffer& screen, int x, int y, std::uint8_t colour) {
  FillCellBox(screen, x, y, 0, colour);
}

void DrawGraph(const EditorState& ed, FrameBuffer& screen, int g, int x0, int y0) {
  for (int r = 0; r < GraphSize; ++r) {
    std::uint8_t* row = screen.data() + (y0 + r) * pc::ScreenWidth + x0;
    for (int c = 0; c < RowBytes; ++c) {
      int byte = StoreByte(ed, g, r, c);
      for (int bit = 7; bit >= 0; --bit)
        row[8 * c + 7 - bit] = (byte >> bit) & 1 ? SetColour : ClearColour;
    }
  }
}

void DrawEditScreen(const EditorState& ed, FrameBuffer& screen) {
  DrawGrid(ed, screen);
  DrawGraph(ed, screen, ed.CurrentGraph, PreviewX, PreviewY);
  DrawCursorBlock(ed, screen);
}

}  // namespace ostrovan::sprite
