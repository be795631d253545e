// The sprite editor's state: the graph store, the edit grid, the copy buffer,
// the current graph, the keyboard cursor and what the main loop keeps beside
// them. One source serves both builds: SPRITE_GRAPH_SIZE (32 or 16) is given
// by the build and becomes GraphSize.
#pragma once

#include <array>
#include <cstdint>

#include "common/disk.h"
#include "common/text.h"

#ifndef SPRITE_GRAPH_SIZE
#error "SPRITE_GRAPH_SIZE must be set by the build (32 or 16)"
#endif

namespace ostrovan::sprite {

inline constexpr int GraphSize = SPRITE_GRAPH_SIZE;
static_assert(GraphSize == 32 || GraphSize == 16);
inline constexpr int RowBytes = GraphSize / 8;
inline constexpr int GraphCount = 256;
inline constexpr int GraphBytes = GraphSize * RowBytes;
inline constexpr int PlaneBytes = GraphSize * GraphCount;
inline constexpr int StoreBytes = RowBytes * PlaneBytes;

// N x N cells of 0 (clear) or 1 (set), column first: cell (x, y) at x * N + y.
using Grid = std::array<std::uint8_t, GraphSize * GraphSize>;

struct EditorState {
  // RowBytes planes, one per byte column; each holds N blocks (one per row)
  // of the 256 graphs' bytes. Reach it only through StoreByte().
  std::array<std::uint8_t, StoreBytes> GraphStore{};
  Grid EditGrid{};
  Grid CopyBuffer{};
  std::uint16_t CurrentGraph = 0;
  std::uint16_t CursorX = 0;
  std::uint16_t CursorY = 0;
  // What the last ReadMouse returned; 0 until the mouse is first read.
  std::uint16_t MouseX = 0;
  std::uint16_t MouseY = 0;
  std::uint16_t MouseButtons = 0;
  ShortString FileName;
  // The disk the graph file is loaded from and saved to; RunEditor sets it.
  Disk* GraphDisk = nullptr;
  bool Running = false;
  std::uint8_t Key = 0;
};

inline std::uint8_t& Cell(Grid& grid, int x, int y) { return grid[x * GraphSize + y]; }
inline std::uint8_t Cell(const Grid& grid, int x, int y) { return grid[x * GraphSize + y]; }

}  // namespace ostrovan::sprite
