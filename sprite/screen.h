// Drawing the editor into the 320x200 frame buffer of palette indexes.
#pragma once

#include <cstdint>

#include "pc/machine.h"
#include "sprite/editor_state.h"

namespace ostrovan::sprite {

using pc::FrameBuffer;

// Palette indexes of the default mode 13h palette.
inline constexpr std::uint8_t BackgroundColour = 0;
inline constexpr std::uint8_t ClearColour = 18;
inline constexpr std::uint8_t SetColour = 75;
inline constexpr std::uint8_t CursorColour = 6;

// The preview of the current graph, at actual size.
inline constexpr int PreviewX = 200;
inline constexpr int PreviewY = 0;

// Fills the box between two corners, both included. No clipping: callers
// keep it on the screen with x1 <= x2 and y1 <= y2.
void FillBox(FrameBuffer& screen, std::uint16_t x1, std::uint16_t y1, std::uint16_t x2,
             std::uint16_t y2, std::uint8_t colour);
void ClearScreen(FrameBuffer& screen);
// The edit grid enlarged: each cell a 5x5 box overlapped by its right and
// lower neighbours, so 4x4 blocks plus one more pixel column and row at 4N.
void DrawGrid(const EditorState& ed, FrameBuffer& screen);
// The 5x5 block over the keyboard cursor's cell.
void DrawCursorBlock(const EditorState& ed, FrameBuffer& screen);
// The 4x4 block of one cell, after a mouse edit.
void DrawCell(FrameBuffer& screen, int x, int y, std::uint8_t colour);
// Graph g of the store at actual size, top-left pixel at (x0, y0).
void DrawGraph(const EditorState& ed, FrameBuffer& screen, int g, int x0, int y0);
// The whole editing screen: grid, preview of the current graph, cursor block.
void DrawEditScreen(const EditorState& ed, FrameBuffer& screen);

}  // namespace ostrovan::sprite
