// graphsheet's PNG reader on the fuzzer's bytes, as an import reads a file
// from outside. Whatever the bytes, the reader ends with one of its outcomes
// (libpng's errors come back as values, never as a crash or a leak); a sheet
// it reads has the size the size check accepted, holds only set and clear
// pixels, and turns into graphs and back into the same picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "graph/layout.h"
#include "tools/png_sheet.h"
#include "tools/sheet_layout.h"

namespace {

using namespace ostrovan;
using namespace ostrovan::tools;

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the graph size and how the bytes arrive (in pieces
  // of 1 to 128 bytes, as reads of a file may); the rest is the file.
  if (size < 1) return 0;
  const int graph_size = data[0] & 1 ? 32 : 16;
  const std::size_t piece = std::size_t(data[0] >> 1) + 1;
  std::span<const std::uint8_t> file(data + 1, size - 1);
  const graph_layout::Layout layout = graph_layout::LayoutFor(graph_size);

  std::size_t at = 0;
  std::uint32_t checked_width = 0, checked_height = 0;
  PngReadResult png = ReadPngSheet(
      [&](std::uint8_t* out, std::size_t want, std::size_t& got) {
        got = std::min({want, piece, file.size() - at});
        if (got) std::memcpy(out, file.data() + at, got);
        at += got;
        return 0;
      },
      [&](std::uint32_t width, std::uint32_t height) {
        checked_width = width;
        checked_height = height;
        return CheckSheetSize(layout, width, height);
      });
  if (png.outcome != PngReadResult::Read) return 0;

  const Sheet& sheet = png.sheet;
  Check(CheckSheetSize(layout, checked_width, checked_height).empty());
  Check(sheet.Width == int(checked_width) && sheet.Height == int(checked_height));
  Check(sheet.Pixels.size() == std::size_t(sheet.Width) * std::size_t(sheet.Height));
  for (std::uint8_t p : sheet.Pixels) Check(p == 0 || p == 1);

  std::vector<std::uint8_t> records(graph_layout::MaxFileLength(layout));
  std::vector<int> past_the_last;
  const int count = GraphsFromSheet(layout, sheet, records, past_the_last);
  Check(count >= 0 && count <= 256);
  if (count == 0 || !past_the_last.empty()) return 0;
  // The graphs laid out again, as wide as the sheet was, give its picture
  // back (a narrower sheet only when there are fewer graphs than a row).
  const int columns = sheet.Width / graph_size;
  Sheet again = SheetFromGraphs(layout, records, count, columns);
  for (int y = 0; y < again.Height; ++y)
    for (int x = 0; x < again.Width; ++x) Check(again.At(x, y) == sheet.At(x, y));
  return 0;
}
