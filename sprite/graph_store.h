// The graph store in its plane layout, and the moves between store and grid.
#pragma once

#include <cstdint>

#include "sprite/editor_state.h"

namespace ostrovan::sprite {

// Where the byte of graph g, row r, byte column c lies in the store.
constexpr int StorePosition(int g, int r, int c) {
  return c * PlaneBytes + r * 256 + g;
}

inline std::uint8_t& StoreByte(EditorState& ed, int g, int r, int c) {
  return ed.GraphStore[StorePosition(g, r, c)];
}
inline std::uint8_t StoreByte(const EditorState& ed, int g, int r, int c) {
  return ed.GraphStore[StorePosition(g, r, c)];
}
inline std::uint8_t& StoreByte(Store& store, int g, int r, int c) {
  return store[StorePosition(g, r, c)];
}
inline std::uint8_t StoreByte(const Store& store, int g, int r, int c) {
  return store[StorePosition(g, r, c)];
}

// Byte column c of row r of a grid as PackGraph stores it.
std::uint8_t GridByte(const Grid& grid, int r, int c);
// The byte (g, r, c) of the pictures as the user sees them: the edit grid
// for the current graph, the store for every other.
inline std::uint8_t PictureByte(const EditorState& ed, int g, int r, int c) {
  return g == ed.CurrentGraph ? GridByte(ed.EditGrid, r, c) : StoreByte(ed, g, r, c);
}
// Every picture into `out`, in the store's layout.
void CopyPictures(const EditorState& ed, Store& out);

// A graph whose bytes are all zero.
bool GraphEmpty(const EditorState& ed, int g);
// Graph `to` := graph `from`, every byte.
void CopyGraph(EditorState& ed, int from, int to);
void ClearGraph(EditorState& ed, int g);

// Graph g of the store := the edit grid (cell at x = 8c goes to bit 7).
void PackGraph(EditorState& ed, std::uint16_t g);
// The whole edit grid := graph g of the store.
void UnpackGraph(EditorState& ed, std::uint16_t g);

}  // namespace ostrovan::sprite
