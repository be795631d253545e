// Editing operations on the edit grid and the copy buffer.
#pragma once

#include <cstdint>

#include "sprite/editor_state.h"

namespace ostrovan::sprite {

void SetCell(EditorState& ed, int x, int y);
void ClearCell(EditorState& ed, int x, int y);
// Inverts the keyboard cursor's row (the horizontal xor line).
void ToggleRow(EditorState& ed);
// Inverts the keyboard cursor's column (the vertical xor line).
void ToggleColumn(EditorState& ed);
void CopyToBuffer(EditorState& ed);
void PasteFromBuffer(EditorState& ed);
// A quarter turn counter-clockwise; the cursor goes to the bottom-right cell.
void RotateGrid(EditorState& ed);
// Flips the picture left to right; the cursor goes to the bottom-right cell.
void MirrorLeftRight(EditorState& ed);
// Turns the picture upside down; the cursor goes to the bottom-right cell.
void MirrorTopBottom(EditorState& ed);
// Moves the picture one cell against (dx, dy); what is opened is clear.
void ShiftGrid(EditorState& ed, std::int16_t dx, std::int16_t dy);

}  // namespace ostrovan::sprite
