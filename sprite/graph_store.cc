/*
 * Reads and writes graphs in the store's plane layout and converts between it and the edit grid's
 * one-byte-per-cell form. Grid bytes put the leftmost cell in bit 7, matching what UnpackGraph
 * reads back.
 */
#include "sprite/graph_store.h"

namespace ostrovan::sprite {

bool GraphEmpty(const EditorState& ed, int g) {
  for (int c = 0; c < RowBytes; ++c)
    for (int r = 0; r < GraphSize; ++r)
      if (StoreByte(ed, g, r, c) != 0) return false;
  return true;
}

void CopyGraph(EditorState& ed, int from, int to) {
  for (int c = 0; c < RowBytes; ++c)
    for (int r = 0; r < GraphSize; ++r) StoreByte(ed, to, r, c) = StoreByte(ed, from, r, c);
}

void ClearGraph(EditorState& ed, int g) {
  for (int c = 0; c < RowBytes; ++c)
    for (int r = 0; r < GraphSize; ++r) StoreByte(ed, g, r, c) = 0;
}

std::uint8_t GridByte(const Grid& grid, int r, int c) {
  int byte = 0;
  // E.g. cells 1,0,0,0,0,0,0,1 starting at x = 8c give 0x81.
  for (int k = 0; k < 8; ++k) byte |= Cell(grid, 8 * c + k, r) << (7 - k);
  return std::uint8_t(byte);
}

void PackGraph(EditorState& ed, std::uint16_t g) {
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c) StoreByte(ed, g, r, c) = GridByte(ed.EditGrid, r, c);
}

// Copies the store, then overwrites the current graph with the grid, so grid edits not yet packed
// are included while ed stays unchanged.
void CopyPictures(const EditorState& ed, Store& out) {
  out = ed.GraphStore;
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c)
      StoreByte(out, ed.CurrentGraph, r, c) = GridByte(ed.EditGrid, r, c);
}

void UnpackGraph(EditorState& ed, std::uint16_t g) {
  for (int r = 0; r < GraphSize; ++r) {
    for (int c = 0; c < RowBytes; ++c) {
      int byte = StoreByte(ed, g, r, c);
      for (int k = 0; k < 8; ++k) Cell(ed.EditGrid, 8 * c + 7 - k, r) = (byte >> k) & 1;
    }
  }
}

}  // namespace ostrovan::sprite
