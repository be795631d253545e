// Sheets drawn bigger than their graphs: a sheet exported with --scale K shows
// every pixel of a graph as a KxK block of one colour. Import reads such a
// sheet back exactly, or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graph/layout.h"
#include "tools/sheet_layout.h"

namespace ostrovan::tools {

inline constexpr int MaxScale = 32;

// "" when some scale from 1 to MaxScale (or the one given, when `scale` is
// not 0) gives the sheet a size CheckSheetSize takes; else the reason, the
// one scale 1 (or the given scale) gives. Asked before any pixel is read.
std::string CheckScaledSheetSize(const graph_layout::Layout& layout, std::uint32_t width,
                                 std::uint32_t height, int scale);

struct ScaleChoice {
  int scale = 0;        // 0 when none reads the sheet exactly
  std::string failure;  // then the reason, to follow the sheet's name
};

// A sheet's blocks at every scale that could read it, taken in as the
// pixels are read, in any order (an interlaced PNG's passes): for each block,
// where its first set and its first clear pixel lie. That is all choosing a
// scale needs (the first pixel that breaks a block is the first of the colour
// its top left pixel is not), and the sheet at the chosen scale is the
// colour of each block's top left pixel. So the sheet itself is never held:
// at a scale whose cells fit there are at most a few hundred thousand
// blocks, however many pixels they cover.
class SheetBlocks {
 public:
  // Blocks at `scale`, or, when it is 0, at every scale from 1 to MaxScale
  // whose cells fit the sheet.
  SheetBlocks(const graph_layout::Layout& layout, std::uint32_t width, std::uint32_t height,
              int scale);

  // Pixels of row `y` at columns first, first + step, ...: 1 set, 0 clear.
  void Take(std::uint32_t y, std::uint32_t first, std::uint32_t step,
            std::span<const std::uint8_t> set);

  // The scale to read the sheet at. A given scale must find every block one
  // colour. Without one, the largest scale whose cells fit and whose blocks
  // are all one colour: a scaled export is read at its own scale, and scale 1
  // always reads a sheet whose size fits at 1.
  ScaleChoice Choose() const;

  // The sheet with every `scale` x `scale` block made one pixel, at a scale
  // Choose gave.
  Sheet Shrink(int scale) const;

 private:
  // A block's pixel, row by row from its top left (0); None when no pixel
  // of that colour is in it.
  static constexpr std::uint16_t None = 0xFFFF;
  struct Grid {
    int scale = 0;
    std::uint32_t across = 0, down = 0;
    std::vector<std::uint16_t> first_set, first_clear;
  };
  // Index (row by row) of the first pixel that differs from its block's top
  // left one, or -1 when every block is one colour.
  std::int64_t FirstOffBlock(const Grid& grid) const;

  const graph_layout::Layout layout_;
  std::uint32_t width_, height_;
  int given_;
  std::vector<Grid> grids_;  // largest scale first
};

// The blocks of a sheet held whole.
SheetBlocks BlocksOf(const graph_layout::Layout& layout, const Sheet& sheet, int scale);

}  // namespace ostrovan::tools
