// graphsheet's PNG reader on the fuzzer's bytes, as an import reads a file
// from outside, at any scale the size check takes. Whatever the bytes, the
// reader ends with one of its outcomes (libpng's errors come back as values,
// never as a crash or a leak), handing out only pixels inside the size the
// check accepted, each once, as set or clear; the sheet at the scale chosen
// turns into graphs and back into the same picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graph/layout.h"
#include "tools/png_sheet.h"
#include "tools/sheet_layout.h"
#include "tools/sheet_scale.h"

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
  std::optional<SheetBlocks> blocks;
  std::uint64_t pixels = 0;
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
        std::string refused = CheckScaledSheetSize(layout, width, height, 0);
        if (refused.empty()) blocks.emplace(layout, width, height, 0);
        return refused;
      },
      [&](std::uint32_t y, std::uint32_t first, std::uint32_t step,
          std::span<const std::uint8_t> set) {
        Check(blocks.has_value() && y < checked_height && step >= 1 && !set.empty());
        Check(first + std::uint64_t(step) * (set.size() - 1) < checked_width);
        for (std::uint8_t p : set) Check(p == 0 || p == 1);
        pixels += set.size();
        blocks->Take(y, first, step, set);
      });
  if (png.outcome != PngReadResult::Read) return 0;
  Check(pixels == std::uint64_t(checked_width) * checked_height);

  const ScaleChoice choice = blocks->Choose();
  if (choice.scale == 0) {
    Check(!choice.failure.empty());
    return 0;
  }
  Check(CheckSheetSize(layout, checked_width, checked_height, choice.scale).empty());
  const Sheet sheet = blocks->Shrink(choice.scale);
  Check(sheet.Width * choice.scale == int(checked_width));
  Check(sheet.Height * choice.scale == int(checked_height));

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
