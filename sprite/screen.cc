#include "sprite/screen.h"

#include <cstring>

#include "sprite/graph_store.h"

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

void DrawGrid(const EditorState& ed, FrameBuffer& screen) {
  for (int y = 0; y < GraphSize; ++y)
    for (int x = 0; x < GraphSize; ++x)
      FillBox(screen, std::uint16_t(4 * x), std::uint16_t(4 * y), std::uint16_t(4 * x + 4),
              std::uint16_t(4 * y + 4), Cell(ed.EditGrid, x, y) ? SetColour : ClearColour);
}

void DrawCursorBlock(const EditorState& ed, FrameBuffer& screen) {
  FillBox(screen, std::uint16_t(4 * ed.CursorX), std::uint16_t(4 * ed.CursorY),
          std::uint16_t(4 * ed.CursorX + 4), std::uint16_t(4 * ed.CursorY + 4), CursorColour);
}

void DrawCell(FrameBuffer& screen, int x, int y, std::uint8_t colour) {
  FillBox(screen, std::uint16_t(4 * x), std::uint16_t(4 * y), std::uint16_t(4 * x + 3),
          std::uint16_t(4 * y + 3), colour);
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
