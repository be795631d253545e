#include "tools/sheet_scale.h"

namespace ostrovan::tools {
namespace {

// -1 when every `scale` x `scale` block is one colour; else the index (row
// by row) of the first pixel that differs from its block's top left one.
std::int64_t FirstOffBlock(const Sheet& sheet, int scale) {
  for (int y = 0; y < sheet.Height; ++y)
    for (int x = 0; x < sheet.Width; ++x)
      if (sheet.At(x, y) != sheet.At(x - x % scale, y - y % scale))
        return std::int64_t(y) * sheet.Width + x;
  return -1;
}

std::string NotOneColour(int scale, int x, int y) {
  const std::string k = std::to_string(scale);
  return "the " + k + "x" + k + " block at pixel (" + std::to_string(x) + ", " + std::to_string(y) +
         ") is not one colour";
}

}  // namespace

std::string CheckScaledSheetSize(const graph_layout::Layout& layout, std::uint32_t width,
                                 std::uint32_t height, int scale) {
  if (scale != 0) return CheckSheetSize(layout, width, height, scale);
  for (int k = 1; k <= MaxScale; ++k)
    if (CheckSheetSize(layout, width, height, k).empty()) return {};
  return CheckSheetSize(layout, width, height, 1);
}

ScaleChoice ChooseScale(const graph_layout::Layout& layout, const Sheet& sheet, int scale) {
  const auto width = std::uint32_t(sheet.Width), height = std::uint32_t(sheet.Height);
  auto not_one_colour = [&](int k, std::int64_t at) {
    const int x = int(at % sheet.Width), y = int(at / sheet.Width);
    return NotOneColour(k, x - x % k, y - y % k);
  };
  if (scale != 0) {
    const std::int64_t off = FirstOffBlock(sheet, scale);
    if (off < 0) return {scale, {}};
    return {0,
            "is not a sheet at scale " + std::to_string(scale) + ": " + not_one_colour(scale, off)};
  }
  // The scale named when none reads the sheet: the one whose blocks hold
  // longest, most likely the scale it was exported at (a divisor of it
  // breaks at the same pixel, a multiple of it sooner).
  int nearest = 0;
  std::int64_t nearest_off = -1;
  for (int k = MaxScale; k >= 1; --k) {
    if (!CheckSheetSize(layout, width, height, k).empty()) continue;
    const std::int64_t off = FirstOffBlock(sheet, k);
    if (off < 0) return {k, {}};
    if (off > nearest_off) nearest = k, nearest_off = off;
  }
  // Only a sheet too big at scale 1 gets here: its cells fit at a larger
  // scale, but no such scale shows whole blocks (a scaled sheet resized or
  // painted over off the grid, or simply too many graphs).
  return {0, CheckSheetSize(layout, width, height, 1) + "; nor is it a scaled sheet: at scale " +
                 std::to_string(nearest) + " " + not_one_colour(nearest, nearest_off)};
}

Sheet ShrinkSheet(const Sheet& sheet, int scale) {
  if (scale == 1) return sheet;
  Sheet small(sheet.Width / scale, sheet.Height / scale);
  for (int y = 0; y < small.Height; ++y)
    for (int x = 0; x < small.Width; ++x) small.At(x, y) = sheet.At(x * scale, y * scale);
  return small;
}

}  // namespace ostrovan::tools
