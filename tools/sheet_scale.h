// Sheets drawn bigger than their graphs: a sheet exported with --scale K shows
// every pixel of a graph as a KxK block of one colour. Import reads such a
// sheet back exactly, or not at all.
#pragma once

#include <cstdint>
#include <string>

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

// The scale to read the sheet at. A given scale (not 0) must find every
// block one colour. Without one, the largest scale whose cells fit and whose
// blocks are all one colour: a scaled export is read at its own scale, and
// scale 1 always reads a sheet whose size fits at 1.
ScaleChoice ChooseScale(const graph_layout::Layout& layout, const Sheet& sheet, int scale);

// The sheet with every `scale` x `scale` block made one pixel.
Sheet ShrinkSheet(const Sheet& sheet, int scale);

}  // namespace ostrovan::tools
