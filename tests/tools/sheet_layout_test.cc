// The sheet layout and the PNG codec in memory: what a file cannot show
// end to end (a read that fails, the size check coming before any pixel).
#include "tools/sheet_layout.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <optional>
#include <random>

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

// Reads a PNG into a sheet held whole, each pixel written once.
struct WholeRead {
  PngReadResult result;
  Sheet sheet;
  int twice = 0;   // pixels handed out more than once
  int unseen = 0;  // and never
};
WholeRead ReadWhole(const PngInput& input, const PngSizeCheck& check = AnySize) {
  WholeRead r;
  std::vector<std::uint8_t> seen;
  r.result = ReadPngSheet(
      input,
      [&](std::uint32_t w, std::uint32_t h) {
        r.sheet = Sheet(int(w), int(h));
        seen.assign(r.sheet.Pixels.size(), 0);
        return check(w, h);
      },
      [&](std::uint32_t y, std::uint32_t first, std::uint32_t step,
          std::span<const std::uint8_t> set) {
        for (std::size_t i = 0; i < set.size(); ++i) {
          const int x = int(first + step * i);
          r.twice += seen[std::size_t(y) * std::size_t(r.sheet.Width) + std::size_t(x)]++ != 0;
          r.sheet.At(x, int(y)) = set[i];
        }
      });
  for (std::uint8_t n : seen) r.unseen += n == 0;
  return r;
}

TEST(PngSheet, ScaledSheetReadsBackPixelForPixel) {
  Sheet sheet(5, 3);
  sheet.At(0, 0) = sheet.At(4, 0) = sheet.At(2, 1) = sheet.At(4, 2) = 1;
  auto png = Encode(sheet, 3);
  std::size_t at = 0;
  WholeRead r = ReadWhole(From(png, at));
  ASSERT_EQ(r.result.outcome, PngReadResult::Read) << r.result.reason;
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
  PngReadResult r = ReadPngSheet(
      From(png, at),
      [&](std::uint32_t w, std::uint32_t h) {
        asked_w = w;
        asked_h = h;
        return std::string("no");
      },
      [](std::uint32_t, std::uint32_t, std::uint32_t, std::span<const std::uint8_t>) {
        ADD_FAILURE() << "a pixel of a refused sheet";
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
    PngReadResult r = ReadWhole(From(png, at, fail_at, HardwareFailure)).result;
    EXPECT_EQ(r.outcome, PngReadResult::ReadFailed);
    EXPECT_EQ(r.read_error, HardwareFailure);
  }
}

// A PNG of random samples in the file's own layout (packed below 8 bits), a
// full palette with random transparency, or a transparent colour that
// occurs: written plain or interlaced from the same rows, so the two must
// read alike.
struct RandomPng {
  png_uint_32 width, height;
  int colour_type, bit_depth;
  std::vector<std::vector<png_byte>> rows;
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  png_color_16 transparent{};
  bool has_transparent = false;

  RandomPng(png_uint_32 w, png_uint_32 h, int type, int depth, unsigned seed)
      : width(w), height(h), colour_type(type), bit_depth(depth) {
    std::mt19937 random(seed);
    const int channels = type == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : type == PNG_COLOR_TYPE_RGB     ? 3
                         : type == PNG_COLOR_TYPE_GA      ? 2
                                                          : 1;
    const std::size_t row_bytes = (std::size_t(w) * std::size_t(channels * depth) + 7) / 8;
    for (png_uint_32 y = 0; y < h; ++y) {
      std::vector<png_byte> row(row_bytes);
      for (png_byte& b : row) b = png_byte(random());
      rows.push_back(row);
    }
    if (type == PNG_COLOR_TYPE_PALETTE) {
      for (int i = 0; i < 1 << depth; ++i) {
        palette.push_back({png_byte(random()), png_byte(random()), png_byte(random())});
        alphas.push_back(png_byte(random()));
      }
    } else if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_RGB) {
      // The first pixel's colour, so that it occurs.
      has_transparent = true;
      auto sample = [&](int i) -> png_uint_16 {
        if (depth == 16) return png_uint_16(rows[0][2 * i] << 8 | rows[0][2 * i + 1]);
        if (depth == 8) return rows[0][i];
        return png_uint_16(rows[0][0] >> (8 - depth));
      };
      if (type == PNG_COLOR_TYPE_GRAY)
        transparent.gray = sample(0);
      else
        transparent.red = sample(0), transparent.green = sample(1), transparent.blue = sample(2);
    }
  }

  std::vector<std::uint8_t> Encode(bool interlaced) const {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, std::size_t n) {
          auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
          o->insert(o->end(), data, data + n);
        },
        [](png_structp) {});
    png_set_IHDR(png, info, width, height, bit_depth, colour_type,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
      png_set_PLTE(png, info, palette.data(), int(palette.size()));
      png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    if (has_transparent) png_set_tRNS(png, info, nullptr, 0, &transparent);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (const auto& row : rows) pointers.push_back(const_cast<png_bytep>(row.data()));
    png_write_image(png, pointers.data());  // sets interlace handling itself
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
  }
};

// Every colour type and bit depth, interlaced, at sizes where passes are
// empty (narrower or lower than 5 pixels), cut short, and whole: each pixel
// comes once, and the picture is the one the same rows give stored plainly.
TEST(PngSheet, InterlacedPassesFillTheirOwnPixels) {
  struct Type {
    int colour_type, bit_depth;
  };
  const Type types[] = {
      {PNG_COLOR_TYPE_GRAY, 1},    {PNG_COLOR_TYPE_GRAY, 2},      {PNG_COLOR_TYPE_GRAY, 4},
      {PNG_COLOR_TYPE_GRAY, 8},    {PNG_COLOR_TYPE_GRAY, 16},     {PNG_COLOR_TYPE_PALETTE, 1},
      {PNG_COLOR_TYPE_PALETTE, 2}, {PNG_COLOR_TYPE_PALETTE, 4},   {PNG_COLOR_TYPE_PALETTE, 8},
      {PNG_COLOR_TYPE_RGB, 8},     {PNG_COLOR_TYPE_RGB, 16},      {PNG_COLOR_TYPE_GA, 8},
      {PNG_COLOR_TYPE_GA, 16},     {PNG_COLOR_TYPE_RGB_ALPHA, 8}, {PNG_COLOR_TYPE_RGB_ALPHA, 16},
  };
  const std::pair<png_uint_32, png_uint_32> sizes[] = {{1, 1}, {3, 2},   {2, 7},
                                                       {5, 9}, {13, 11}, {48, 32}};
  unsigned seed = 1;
  for (const Type& t : types)
    for (auto [w, h] : sizes) {
      SCOPED_TRACE(::testing::Message() << "type " << t.colour_type << ", depth " << t.bit_depth
                                        << ", " << w << "x" << h);
      const RandomPng picture(w, h, t.colour_type, t.bit_depth, seed++);
      const auto plain_png = picture.Encode(false), interlaced_png = picture.Encode(true);
      std::size_t at = 0, at2 = 0;
      WholeRead plain = ReadWhole(From(plain_png, at));
      WholeRead interlaced = ReadWhole(From(interlaced_png, at2));
      ASSERT_EQ(plain.result.outcome, PngReadResult::Read) << plain.result.reason;
      ASSERT_EQ(interlaced.result.outcome, PngReadResult::Read) << interlaced.result.reason;
      EXPECT_EQ(interlaced.twice, 0);
      EXPECT_EQ(interlaced.unseen, 0);
      EXPECT_EQ(plain.unseen, 0);
      EXPECT_EQ(interlaced.sheet.Pixels, plain.sheet.Pixels);
    }
}

// Blocks taken in the order of an interlaced file's passes, where a block's
// top left pixel may come after the rest: the same scale, the same first
// broken block and the same small sheet as from the picture held whole.
TEST(SheetScale, InterlacedSheetChoosesAsAWholeOne) {
  const auto l16 = graph_layout::LayoutFor(16);
  Sheet five(80, 160);  // 16x16 graphs at scale 5: one column of two
  for (int y = 0; y < five.Height; ++y)
    for (int x = 0; x < five.Width; ++x) five.At(x, y) = (x / 5 * 3 + y / 5) % 4 == 0;
  Sheet off = five;
  // The first pixel that breaks a block, row by row, is in the block to the
  // right, and comes in an earlier pass than the other two.
  off.At(37, 123) ^= 1;
  off.At(71, 121) ^= 1;
  off.At(61, 139) ^= 1;
  for (const Sheet* sheet : {&five, &off})
    for (int given : {0, 5, 1}) {
      SCOPED_TRACE(::testing::Message() << (sheet == &five ? "whole" : "off") << " at " << given);
      RandomPng picture(png_uint_32(sheet->Width), png_uint_32(sheet->Height), PNG_COLOR_TYPE_GRAY,
                        1, 0);
      picture.has_transparent = false;
      for (int y = 0; y < sheet->Height; ++y)
        for (int x = 0; x < sheet->Width; ++x) {
          png_byte& b = picture.rows[std::size_t(y)][std::size_t(x / 8)];
          const png_byte bit = png_byte(0x80 >> (x % 8));
          b = sheet->At(x, y) ? png_byte(b & ~bit) : png_byte(b | bit);  // 0 is black
        }
      const auto png = picture.Encode(true);
      std::size_t at = 0;
      std::optional<SheetBlocks> blocks;
      PngReadResult r = ReadPngSheet(
          From(png, at),
          [&](std::uint32_t w, std::uint32_t h) {
            blocks.emplace(l16, w, h, given);
            return std::string();
          },
          [&](std::uint32_t y, std::uint32_t first, std::uint32_t step,
              std::span<const std::uint8_t> set) { blocks->Take(y, first, step, set); });
      ASSERT_EQ(r.outcome, PngReadResult::Read) << r.reason;
      const SheetBlocks whole = BlocksOf(l16, *sheet, given);
      const ScaleChoice choice = blocks->Choose();
      EXPECT_EQ(choice.scale, whole.Choose().scale);
      EXPECT_EQ(choice.failure, whole.Choose().failure);
      if (choice.scale != 0) {
        EXPECT_EQ(blocks->Shrink(choice.scale).Pixels, whole.Shrink(choice.scale).Pixels);
      }
    }
  EXPECT_EQ(BlocksOf(l16, off, 5).Choose().failure,
            "is not a sheet at scale 5: the 5x5 block at pixel (70, 120) is not one colour");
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
    ScaleChoice choice = BlocksOf(l16, three, c.given).Choose();
    EXPECT_EQ(choice.scale, c.scale);
    EXPECT_EQ(choice.failure, c.failure);
  }
  // Off the grid, a sheet that fits at scale 1 is read at scale 1.
  EXPECT_EQ(BlocksOf(l16, off, 0).Choose().scale, 1);
  EXPECT_EQ(BlocksOf(l16, off, 3).Choose().failure,
            "is not a sheet at scale 3: the 3x3 block at pixel (48, 18) is not one colour");

  // Blocks of 4 are blocks of 2 too: the largest is taken.
  Sheet four(128, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) four.At(x, y) = (x / 4) % 3 == 0 || y / 4 == 5;
  const SheetBlocks blocks = BlocksOf(l16, four, 0);
  EXPECT_EQ(blocks.Choose().scale, 4);
  const Sheet small = blocks.Shrink(4);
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
