// The sheet layout and the PNG codec in memory: what a file cannot show
// end to end (a read that fails, the size check coming before any pixel).
#include <gtest/gtest.h>

#include <cstring>

#include "common/dos_error.h"
#include "tools/graph_sheet.h"
#include "tools/png_sheet.h"

namespace ostrovan::tools {
namespace {

std::vector<std::uint8_t> Encode(const Sheet& sheet, int scale) {
  std::vector<std::uint8_t> png;
  EXPECT_EQ(WritePngSheet(sheet, scale, [&](std::span<const std::uint8_t> b) {
              png.insert(png.end(), b.begin(), b.end());
            }),
            "");
  return png;
}

// Hands out the bytes, failing with `error` once `fail_at` bytes are gone.
PngInput From(const std::vector<std::uint8_t>& png, std::size_t& at,
              std::size_t fail_at = SIZE_MAX, int error = 0) {
  return [&png, &at, fail_at, error](std::uint8_t* data, std::size_t size, std::size_t& got) {
    if (at >= fail_at) return error;
    got = std::min({size, png.size() - at, fail_at - at});
    std::memcpy(data, png.data() + at, got);
    at += got;
    return 0;
  };
}

std::string AnySize(std::uint32_t, std::uint32_t) { return {}; }

TEST(PngSheet, ScaledSheetReadsBackPixelForPixel) {
  Sheet sheet(5, 3);
  sheet.At(0, 0) = sheet.At(4, 0) = sheet.At(2, 1) = sheet.At(4, 2) = 1;
  auto png = Encode(sheet, 3);
  std::size_t at = 0;
  PngReadResult r = ReadPngSheet(From(png, at), AnySize);
  ASSERT_EQ(r.outcome, PngReadResult::Read) << r.reason;
  ASSERT_EQ(r.sheet.Width, 15);
  ASSERT_EQ(r.sheet.Height, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 15; ++x) EXPECT_EQ(r.sheet.At(x, y), sheet.At(x / 3, y / 3)) << x << "," << y;
}

TEST(PngSheet, SizeIsCheckedBeforeThePixels) {
  auto png = Encode(Sheet(48, 16), 1);
  const auto idat = std::string(png.begin(), png.end()).find("IDAT");
  std::size_t at = 0;
  std::uint32_t asked_w = 0, asked_h = 0;
  PngReadResult r = ReadPngSheet(From(png, at), [&](std::uint32_t w, std::uint32_t h) {
    asked_w = w;
    asked_h = h;
    return std::string("no");
  });
  EXPECT_EQ(r.outcome, PngReadResult::SizeRefused);
  EXPECT_EQ(r.reason, "no");
  EXPECT_EQ(asked_w, 48u);
  EXPECT_EQ(asked_h, 16u);
  EXPECT_LE(at, idat + 4);  // no pixel data was read
}

TEST(PngSheet, AFailedReadIsNotADamagedFile) {
  auto png = Encode(Sheet(16, 16), 1);
  for (std::size_t fail_at : {std::size_t(0), std::size_t(4), std::size_t(20), png.size() - 3}) {
    SCOPED_TRACE(fail_at);
    std::size_t at = 0;
    PngReadResult r = ReadPngSheet(From(png, at, fail_at, HardwareFailure), AnySize);
    EXPECT_EQ(r.outcome, PngReadResult::ReadFailed);
    EXPECT_EQ(r.read_error, HardwareFailure);
  }
}

TEST(GraphSheet, SheetSizeChecks) {
  const auto l32 = graph_layout::LayoutFor(32), l16 = graph_layout::LayoutFor(16);
  EXPECT_EQ(CheckSheetSize(l32, 32, 32), "");
  EXPECT_EQ(CheckSheetSize(l16, 4096, 16), "");  // 256 in one row
  EXPECT_EQ(CheckSheetSize(l16, 16, 4096), "");
  EXPECT_NE(CheckSheetSize(l16, 4112, 16), "");  // 257
  // 256 graphs in rows of 7 leave three blank cells in the last row.
  EXPECT_EQ(CheckSheetSize(l16, 7 * 16, 37 * 16), "");
  EXPECT_NE(CheckSheetSize(l16, 7 * 16, 38 * 16), "");
  EXPECT_NE(CheckSheetSize(l32, 48, 32), "");
  EXPECT_NE(CheckSheetSize(l32, 32, 33), "");
  // Products that overflow 32 bits are still too many.
  EXPECT_NE(CheckSheetSize(l16, 0x7FFFFFF0u, 0x7FFFFFF0u), "");
}

TEST(GraphSheet, CellsPastThe256thMustBeBlank) {
  const auto layout = graph_layout::LayoutFor(16);
  Sheet sheet(7 * 16, 37 * 16);
  sheet.At(0, 0) = 1;                 // graph 0
  sheet.At(3 * 16 + 5, 36 * 16) = 1;  // graph 255, the last
  std::vector<std::uint8_t> records(256 * 32, 0xEE);
  std::vector<int> past;
  EXPECT_EQ(GraphsFromSheet(layout, sheet, records, past), 256);
  EXPECT_TRUE(past.empty());
  EXPECT_EQ(records[0], 0x80);
  EXPECT_EQ(records[255 * 32], 0x04);
  EXPECT_EQ(records[1], 0);  // nothing of the old contents is left

  sheet.At(6 * 16 + 15, 37 * 16 - 1) = 1;  // graph 258, bottom right
  sheet.At(5 * 16, 36 * 16) = 1;           // graph 257
  EXPECT_EQ(GraphsFromSheet(layout, sheet, records, past), 256);
  EXPECT_EQ(past, (std::vector<int>{257, 258}));
}

}  // namespace
}  // namespace ostrovan::tools
