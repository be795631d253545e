/*
 * Moves pixels between graph records and a one-bit Sheet, with cell k at column k % columns and
 * row k / columns, and each pixel's byte and bit given by graph_layout. CheckSheetSize decides
 * beforehand whether a sheet's pixel size reads back into at most GraphCount graphs.
 */
#include "tools/sheet_layout.h"

#include <algorithm>

namespace ostrovan::tools {
namespace {

using graph_layout::Layout;

std::span<const std::uint8_t> Record(const Layout& layout, std::span<const std::uint8_t> records,
                                     int g) {
  // Record g begins at g * RecordBytes; subspan needs that span to lie inside records.
  return records.subspan(std::size_t(g) * std::size_t(layout.RecordBytes),
                         std::size_t(layout.RecordBytes));
}

}  // namespace

Sheet SheetFromGraphs(const Layout& layout, std::span<const std::uint8_t> records, int count,
                      int columns) {
  const int n = layout.GraphSize;
  // For example, 5 graphs with 16 columns make one row 5 cells wide, and 20 graphs make 2 rows,
  // the second holding 4.
  columns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  Sheet sheet(columns * n, rows * n);
  for (int g = 0; g < count; ++g) {
    auto record = Record(layout, records, g);
    const int left = g % columns * n, top = g / columns * n;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        sheet.At(left + x, top + y) =
            (record[graph_layout::PixelByte(layout, x, y)] & graph_layout::PixelBit(x)) ? 1 : 0;
  }
  return sheet;
}

std::string CheckSheetSize(const Layout& layout, std::uint32_t width, std::uint32_t height,
                           int scale) {
  const std::uint32_t n = std::uint32_t(layout.GraphSize), cell = n * std::uint32_t(scale);
  const std::string pixels = std::to_string(width) + "x" + std::to_string(height) + " pixels";
  const std::string graph = std::to_string(n) + "x" + std::to_string(n);
  const std::string at_scale = scale == 1 ? "" : " at scale " + std::to_string(scale);
  // For example, 16x16 graphs at scale 2 need 32-pixel cells, so 96x64 passes and 100x64 fails.
  if (width % cell != 0 || height % cell != 0)
    return "is " + pixels + ", not a whole number of " +
           (scale == 1 ? graph + " graphs"
                       : std::to_string(cell) + "x" + std::to_string(cell) + " cells (" + graph +
                             " graphs" + at_scale + ")") +
           " across and down";
  // The counts are 64-bit so that columns times rows cannot overflow for a large picture.
  const std::uint64_t columns = width / cell, rows = height / cell, cells = columns * rows;
  // The second test asks whether the last row starts past the last graph: with rows of 7, 37 rows
  // start that row at cell 252 and pass, while 38 start it at 259 and fail.
  if (columns > std::uint64_t(graph_layout::GraphCount) ||
      (rows - 1) * columns >= std::uint64_t(graph_layout::GraphCount))
    return "is " + pixels + ", " + std::to_string(cells) + " graphs of " + graph + at_scale +
           ", more than the 256 a graph file holds";
  return {};
}

int GraphsFromSheet(const Layout& layout, const Sheet& sheet, std::span<std::uint8_t> records,
                    std::vector<int>& past_the_last) {
  const int n = layout.GraphSize;
  const int columns = sheet.Width / n, cells = columns * (sheet.Height / n);
  const int count = std::min(cells, graph_layout::GraphCount);
  // The records are cleared first because set pixels are OR'd in and clear ones are never written.
  std::fill(records.begin(), records.end(), std::uint8_t{0});
  // Cells past the last kept graph are drawn into spare only to learn whether they hold anything.
  std::vector<std::uint8_t> spare(std::size_t(layout.RecordBytes));
  for (int g = 0; g < cells; ++g) {
    auto record = g < count ? records.subspan(std::size_t(g) * std::size_t(layout.RecordBytes),
                                              std::size_t(layout.RecordBytes))
                            : std::span<std::uint8_t>(spare);
    const int left = g % columns * n, top = g / columns * n;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if (sheet.At(left + x, top + y))
          record[graph_layout::PixelByte(layout, x, y)] |= graph_layout::PixelBit(x);
    if (g >= count && !graph_layout::RecordEmpty(record)) {
      past_the_last.push_back(g);
      // spare is wiped only after a non-empty cell; after an empty one it is already all zero.
      std::fill(spare.begin(), spare.end(), std::uint8_t{0});
    }
  }
  return count;
}

}  // namespace ostrovan::tools
