#include "tools/sheet_scale.h"

#include <algorithm>

namespace ostrovan::tools {
namespace {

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

SheetBlocks::SheetBlocks(const graph_layout::Layout& layout, std::uint32_t width,
                         std::uint32_t height, int scale)
    : layout_(layout), width_(width), height_(height), given_(scale) {
  auto add = [&](int k) {
    Grid grid;
    grid.scale = k;
    // A block cut short at the right or the bottom edge is a block too, so
    // that a given scale that does not divide the sheet is still answered.
    grid.across = (width + std::uint32_t(k) - 1) / std::uint32_t(k);
    grid.down = (height + std::uint32_t(k) - 1) / std::uint32_t(k);
    const std::size_t blocks = std::size_t(grid.across) * grid.down;
    grid.first_set.assign(blocks, None);
    grid.first_clear.assign(blocks, None);
    grids_.push_back(std::move(grid));
  };
  if (scale != 0) {
    add(scale);
    return;
  }
  for (int k = MaxScale; k >= 1; --k)
    if (CheckSheetSize(layout, width, height, k).empty()) add(k);
}

void SheetBlocks::Take(std::uint32_t y, std::uint32_t first, std::uint32_t step,
                       std::span<const std::uint8_t> set) {
  for (Grid& grid : grids_) {
    const auto k = std::uint32_t(grid.scale);
    const std::size_t row = std::size_t(y / k) * grid.across;
    const std::uint32_t top = y % k * k;
    // The block and the column in it, moved along without a division a pixel.
    std::uint32_t block = first / k, dx = first % k;
    for (std::uint8_t pixel : set) {
      std::uint16_t& seen = pixel ? grid.first_set[row + block] : grid.first_clear[row + block];
      seen = std::min(seen, std::uint16_t(top + dx));
      for (dx += step; dx >= k; dx -= k) ++block;
    }
  }
}

std::int64_t SheetBlocks::FirstOffBlock(const Grid& grid) const {
  const auto k = std::uint32_t(grid.scale);
  std::int64_t first = -1;
  for (std::uint32_t by = 0; by < grid.down; ++by)
    for (std::uint32_t bx = 0; bx < grid.across; ++bx) {
      const std::size_t b = std::size_t(by) * grid.across + bx;
      // The first pixel of the colour the top left one is not.
      const std::uint16_t off = grid.first_set[b] == 0 ? grid.first_clear[b] : grid.first_set[b];
      if (off == None) continue;
      const std::int64_t at = std::int64_t(by * k + off / k) * width_ + bx * k + off % k;
      if (first < 0 || at < first) first = at;
    }
  return first;
}

ScaleChoice SheetBlocks::Choose() const {
  auto not_one_colour = [&](int k, std::int64_t at) {
    const int x = int(at % width_), y = int(at / width_);
    return NotOneColour(k, x - x % k, y - y % k);
  };
  if (given_ != 0) {
    const std::int64_t off = FirstOffBlock(grids_.front());
    if (off < 0) return {given_, {}};
    return {0, "is not a sheet at scale " + std::to_string(given_) + ": " +
                   not_one_colour(given_, off)};
  }
  // The scale named when none reads the sheet: the one whose blocks hold
  // longest, most likely the scale it was exported at (a divisor of it
  // breaks at the same pixel, a multiple of it sooner).
  int nearest = 0;
  std::int64_t nearest_off = -1;
  for (const Grid& grid : grids_) {
    const std::int64_t off = FirstOffBlock(grid);
    if (off < 0) return {grid.scale, {}};
    if (off > nearest_off) nearest = grid.scale, nearest_off = off;
  }
  const std::string too_big = CheckSheetSize(layout_, width_, height_, 1);
  if (nearest == 0) return {0, too_big};
  // Only a sheet too big at scale 1 gets here: its cells fit at a larger
  // scale, but no such scale shows whole blocks (a scaled sheet resized or
  // painted over off the grid, or simply too many graphs).
  return {0, too_big + "; nor is it a scaled sheet: at scale " + std::to_string(nearest) + " " +
                 not_one_colour(nearest, nearest_off)};
}

Sheet SheetBlocks::Shrink(int scale) const {
  const auto grid =
      std::find_if(grids_.begin(), grids_.end(), [&](const Grid& g) { return g.scale == scale; });
  const auto k = std::uint32_t(scale);
  Sheet small(int(width_ / k), int(height_ / k));
  if (grid == grids_.end()) return small;
  for (int y = 0; y < small.Height; ++y)
    for (int x = 0; x < small.Width; ++x)
      small.At(x, y) = grid->first_set[std::size_t(y) * grid->across + std::size_t(x)] == 0;
  return small;
}

SheetBlocks BlocksOf(const graph_layout::Layout& layout, const Sheet& sheet, int scale) {
  SheetBlocks blocks(layout, std::uint32_t(sheet.Width), std::uint32_t(sheet.Height), scale);
  for (int y = 0; y < sheet.Height; ++y)
    blocks.Take(std::uint32_t(y), 0, 1,
                std::span<const std::uint8_t>(sheet.Pixels)
                    .subspan(std::size_t(y) * std::size_t(sheet.Width), std::size_t(sheet.Width)));
  return blocks;
}

}  // namespace ostrovan::tools
