// Graphs laid out as a sprite sheet, and back: graph k sits in column
// k % columns, row k / columns, no gaps. A sheet here is a one-bit picture;
// turning it into PNG bytes is png_sheet's job.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graph/layout.h"

namespace ostrovan::tools {

struct Sheet {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // row by row from the top; 1 set (dark), 0 clear

  Sheet() = default;
  Sheet(int width, int height)
      : Width(width), Height(height), Pixels(std::size_t(width) * std::size_t(height)) {}
  std::uint8_t& At(int x, int y) {
    return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
  }
  std::uint8_t At(int x, int y) const {
    return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
  }
};

// The graphs of `records` (`count` records, count >= 1) as a sheet of
// `columns` to a row; a sheet of fewer graphs is only as wide as they are.
Sheet SheetFromGraphs(const graph_layout::Layout& layout, std::span<const std::uint8_t> records,
                      int count, int columns);

// "" when a sheet of that many pixels holds whole graphs, each `scale`
// pixels a side to one of the graph's, at most 256 to a row, and fewer than
// 256 of them before its last row: the last row holds at least one of the 256,
// and its cells past the 256th must be blank (an export of 256 graphs in rows
// of 7 leaves three). A sheet whose whole last row lies past the 256th graph
// is one export never makes, and is refused as too many graphs. Else the
// reason, to follow the sheet's name.
std::string CheckSheetSize(const graph_layout::Layout& layout, std::uint32_t width,
                           std::uint32_t height, int scale = 1);

// Fills `records` (room for 256) with the graphs of a sheet that passed
// CheckSheetSize at scale 1, in the order SheetFromGraphs lays them out. Gives their
// number, at most 256; the cells after the 256th that hold a picture go to
// `past_the_last`.
int GraphsFromSheet(const graph_layout::Layout& layout, const Sheet& sheet,
                    std::span<std::uint8_t> records, std::vector<int>& past_the_last);

}  // namespace ostrovan::tools
