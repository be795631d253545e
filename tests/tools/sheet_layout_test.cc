// The sheet layout and the PNG codec in memory: what a file cannot show
// end to end (a read that fails, the size check coming before any pixel).
#include "tools/sheet_layout.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/dos_error.h"
#include "tools/png_sheet.h"
#include "tools/sheet_scale.h"

namespace ostrovan::tools {
namespace {

std::vector<std::uint8_t> Encode(const Sheet& sheet, int scale) {
  std::vector<std::uint8_t> png;
  EXPECT_EQ(WritePngSheet(sheet, scale,
                          [&](std::span<const std::uint8_t> b) {
                            png.insert(png.end(), b.begin(), b.end());
                          }),
            "");
  return png;
}

// Hands out the bytes, failing with `error` once `fail_at` bytes are gone.
PngInput From(const std::vector<std::uint8_t>& png, std::size_t& at, std::size_t fail_at = SIZE_MAX,
              int error = 0) {
  return [&png, &at, fail_at, error](std::uint8_t* data, std::size_t size, std::size_t& got) {
    if (at >= fail_at) return error;
    got = std::min({size, png.size() - at, fail_at - at});
    std::memcpy(data, png.data() + at, got);
    at += got;
    return 0;
  };
}

std::string AnySize(std::uint32_t, std::uint32_t) {
  return {};
}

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
    for (int x = 0; x < 15; ++x)
      EXPECT_EQ(r.sheet.At(x, y), sheet.At(x / 3, y / 3)) << x << "," << y;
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
  // A last row that lies wholly past the 256th graph: no export makes one.
  EXPECT_NE(CheckSheetSize(l16, 16, 257 * 16), "");
  EXPECT_NE(CheckSheetSize(l16, 16 * 16, 17 * 16), "");
  EXPECT_NE(CheckSheetSize(l32, 256 * 32, 2 * 32), "");
  EXPECT_EQ(CheckSheetSize(l16, 16 * 16, 16 * 16), "");
  EXPECT_EQ(CheckSheetSize(l16, 15 * 16, 18 * 16), "");  // 255 before the last row
  // At a scale, cells are that many times the graph size.
  EXPECT_EQ(CheckSheetSize(l32, 2048, 256, 4), "");
  EXPECT_NE(CheckSheetSize(l32, 2048, 256, 1), "");
  EXPECT_NE(CheckSheetSize(l32, 2048, 256, 3), "");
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

// Which scale a sheet is read at: every block one colour, the cells fitting,
// the largest such scale when none is given.
TEST(SheetScale, ChoosesTheLargestScaleThatReadsExactly) {
  const auto l16 = graph_layout::LayoutFor(16);
  // Two graphs' worth of checks 3 pixels a side, drawn at scale 3: 96x48.
  Sheet three(96, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 96; ++x) three.At(x, y) = (x / 3 + y / 3) % 2;
  struct Case {
    const char* what;
    int given, scale;
    std::string failure;
  };
  Sheet off = three;
  off.At(50, 20) ^= 1;
  const Case cases[] = {
      {"found", 0, 3, ""},
      {"given", 3, 3, ""},
      {"given at 1", 1, 1, ""},
      {"given, blocks split", 2, 0,
       "is not a sheet at scale 2: the 2x2 block at pixel (2, 0) is not one colour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScaleChoice choice = ChooseScale(l16, three, c.given);
    EXPECT_EQ(choice.scale, c.scale);
    EXPECT_EQ(choice.failure, c.failure);
  }
  // Off the grid, a sheet that fits at scale 1 is read at scale 1.
  EXPECT_EQ(ChooseScale(l16, off, 0).scale, 1);
  EXPECT_EQ(ChooseScale(l16, off, 3).failure,
            "is not a sheet at scale 3: the 3x3 block at pixel (48, 18) is not one colour");

  // Blocks of 4 are blocks of 2 too: the largest is taken.
  Sheet four(128, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) four.At(x, y) = (x / 4) % 3 == 0 || y / 4 == 5;
  EXPECT_EQ(ChooseScale(l16, four, 0).scale, 4);
  const Sheet small = ShrinkSheet(four, 4);
  ASSERT_EQ(small.Width, 32);
  ASSERT_EQ(small.Height, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) EXPECT_EQ(small.At(x, y), four.At(4 * x, 4 * y)) << x << "," << y;
}

// Before any pixel: a size that fits at some scale goes on, one that fits at
// none is refused in scale 1's words.
TEST(SheetScale, SizeCheckBeforeThePixels) {
  const auto l32 = graph_layout::LayoutFor(32);
  EXPECT_EQ(CheckScaledSheetSize(l32, 2048, 256, 0), "");
  EXPECT_EQ(CheckScaledSheetSize(l32, 2048, 256, 4), "");
  EXPECT_EQ(CheckScaledSheetSize(l32, 2048, 256, 1), CheckSheetSize(l32, 2048, 256, 1));
  EXPECT_EQ(CheckScaledSheetSize(l32, 48, 32, 0), CheckSheetSize(l32, 48, 32));
  // 512 graphs a row even at scale 32: too many at every scale.
  EXPECT_EQ(CheckScaledSheetSize(l32, 512 * 32 * 32, 32 * 32, 0),
            "is 524288x1024 pixels, 524288 graphs of 32x32, more than the 256 a graph file holds");
}

}  // namespace
}  // namespace ostrovan::tools
