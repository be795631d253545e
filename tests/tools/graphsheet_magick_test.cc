// graphsheet against ImageMagick: sheets that ImageMagick made in every
// colour type and bit depth an editor writes, interlaced or not, imported
// byte for byte; and exported sheets read back by ImageMagick.
#include <gtest/gtest.h>

#include <random>

#include "tests/tools/sheet_fixture.h"

namespace ostrovan::testing {
namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
  bool set;  // what the pixel must become: dark and opaque
};

// Pixels that survive every conversion below unchanged.
constexpr Rgba Black{0, 0, 0, 255, true}, White{255, 255, 255, 255, false};
// Transparent over a dark colour: clear, whatever the colour.
constexpr Rgba HiddenDark{85, 85, 85, 0, false};
constexpr Rgba Grey85{85, 85, 85, 255, true}, Grey170{170, 170, 170, 255, false};
// Either side of half, in luminance and in alpha.
constexpr Rgba Grey127{127, 127, 127, 255, true}, Grey128{128, 128, 128, 255, false};
constexpr Rgba Alpha127{0, 0, 0, 127, false}, Alpha128{0, 0, 0, 128, true};
// Colours by their luminance: red and blue are dark, green and yellow light.
constexpr Rgba Red{255, 0, 0, 255, true}, Green{0, 255, 0, 255, false};
constexpr Rgba Blue{0, 0, 255, 255, true}, Yellow{255, 255, 0, 255, false};

using Kinds = std::vector<Rgba>;
const Kinds BlackWhite{Black, White};
const Kinds BlackTransparent{Black, HiddenDark};
const Kinds Transparent{Black, White, HiddenDark};
const Kinds GreyLevels{Black, Grey85, Grey170, White};
const Kinds GreyThreshold{Black, White, Grey127, Grey128, Alpha127, Alpha128, HiddenDark};
const Kinds ColourOpaque{Black, White, Grey127, Grey128, Red, Green, Blue, Yellow};
const Kinds ColourThreshold{Black, White, Grey127, Grey128, Alpha127,  Alpha128,
                            Red,   Green, Blue,    Yellow,  HiddenDark};

// 96x64: three by two graphs of 32x32, or six by four of 16x16, none empty.
constexpr int Width = 96, Height = 64;

const Rgba& KindAt(const Kinds& kinds, int x, int y) {
  return kinds[std::size_t(x * 7 + y * 3 + x * y / 5) % kinds.size()];
}

// The source as a PAM file, a format ImageMagick reads with its alpha.
std::string Pam(const Kinds& kinds) {
  std::string pam = "P7\nWIDTH " + std::to_string(Width) + "\nHEIGHT " + std::to_string(Height) +
                    "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const Rgba& p = KindAt(kinds, x, y);
      pam += {char(p.r), char(p.g), char(p.b), char(p.a)};
    }
  return pam;
}

Bits Expected(const Kinds& kinds) {
  Bits bits(Width, Height);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) bits.Set(x, y, KindAt(kinds, x, y).set);
  return bits;
}

struct ColourCase {
  std::string name;
  const Kinds* kinds;
  std::vector<std::string> convert;  // ImageMagick's options; the last one may prefix the output
  int colour_type, bit_depth;
  bool transparent_colour;
  friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<ColourCase> ColourCases() {
  auto type = [](int t, int depth) {
    return std::vector<std::string>{"-define", "png:color-type=" + std::to_string(t), "-define",
                                    "png:bit-depth=" + std::to_string(depth)};
  };
  auto palette = [](int depth) {
    return std::vector<std::string>{"-define", "png:bit-depth=" + std::to_string(depth), "PNG8:"};
  };
  return {
      {"grey1", &BlackWhite, type(0, 1), 0, 1, false},
      {"grey2", &GreyLevels, type(0, 2), 0, 2, false},
      {"grey4", &GreyLevels, type(0, 4), 0, 4, false},
      {"grey8_transparent_colour", &Transparent, type(0, 8), 0, 8, true},
      {"grey16_transparent_colour", &Transparent, type(0, 16), 0, 16, true},
      {"grey_alpha8", &GreyThreshold, type(4, 8), 4, 8, false},
      {"grey_alpha16", &GreyThreshold, type(4, 16), 4, 16, false},
      {"palette1", &BlackWhite, type(3, 1), 3, 1, false},
      {"palette1_transparent", &BlackTransparent, palette(1), 3, 1, true},
      {"palette2", &GreyLevels, palette(2), 3, 2, false},
      {"palette4_transparent", &Transparent, palette(4), 3, 4, true},
      {"palette8_transparent", &Transparent, {"PNG8:"}, 3, 8, true},
      {"rgb8", &ColourOpaque, {"PNG24:"}, 2, 8, false},
      {"rgb8_transparent_colour", &Transparent, type(2, 8), 2, 8, true},
      {"rgb16", &ColourOpaque, {"PNG48:"}, 2, 16, false},
      {"rgba8", &ColourThreshold, {"PNG32:"}, 6, 8, false},
      {"rgba16", &ColourThreshold, {"PNG64:"}, 6, 16, false},
  };
}

class MagickSheet : public SheetTest {
 protected:
  void Convert(std::vector<std::string> args) {
    RunOptions options;
    options.cwd = dir.path();
    RunResult r = testing::Run(CONVERT_PROGRAM, args, options);
    ASSERT_EQ(r.status, 0) << r.err;
  }
};

class MagickColourType : public MagickSheet,
                         public ::testing::WithParamInterface<std::tuple<ColourCase, bool>> {};

TEST_P(MagickColourType, ImportsByteForByte) {
  const auto& [c, interlaced] = GetParam();
  Write("source.pam", Pam(*c.kinds));
  std::vector<std::string> args{"source.pam"};
  if (interlaced) args.insert(args.end(), {"-interlace", "PNG"});
  args.insert(args.end(), c.convert.begin(), c.convert.end());
  if (args.back().ends_with(':'))
    args.back() += "sheet.png";
  else
    args.push_back("sheet.png");
  Convert(args);

  // The file is of the type this case is about.
  PngHeader h = ReadPngHeader(Read("sheet.png"));
  ASSERT_EQ(h.width, std::uint32_t(Width));
  ASSERT_EQ(h.colour_type, c.colour_type);
  ASSERT_EQ(h.bit_depth, c.bit_depth);
  ASSERT_EQ(h.interlace, interlaced ? 1 : 0);
  ASSERT_EQ(h.transparent_colour, c.transparent_colour);

  const Bits expected = Expected(*c.kinds);
  for (int size : {32, 16}) {
    SCOPED_TRACE(size);
    const std::string out = "graphs" + std::to_string(size);
    Good({"import", "sheet.png", out, "--size", std::to_string(size)});
    EXPECT_EQ(Read(out), GraphFileOf(expected, size));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, MagickColourType,
                         ::testing::Combine(::testing::ValuesIn(ColourCases()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  (std::get<1>(info.param) ? "_interlaced" : "");
                         });

// The pixels ImageMagick reads from an exported sheet, one byte each (0
// black, 255 white), and the sheet's own format.
TEST_F(MagickSheet, ExportReadsBackInImageMagick) {
  std::mt19937 random(11);
  for (int size : {32, 16}) {
    SCOPED_TRACE(size);
    const int graphs = 5, columns = 2, scale = 3;
    Bits picture(columns * size, 3 * size);  // the last cell stays blank
    std::string file = Header(size);
    for (int g = 0; g < graphs; ++g) {
      const int left = g % columns * size, top = g / columns * size;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) picture.Set(left + x, top + y, random() % 3 == 0);
      picture.Set(left, top);
      file += RecordAt(picture, size, left, top);
    }
    Write("graphs", file);
    Good({"export", "graphs", "sheet.png", "--size", std::to_string(size), "--columns",
          std::to_string(columns), "--scale", std::to_string(scale)});

    const std::string png = Read("sheet.png");
    PngHeader h = ReadPngHeader(png);
    EXPECT_EQ(h.colour_type, 3);
    EXPECT_EQ(h.bit_depth, 1);
    EXPECT_EQ(h.interlace, 0);
    EXPECT_NE(png.find(std::string("\0\0\0\6PLTE\xff\xff\xff\0\0\0", 14)), std::string::npos)
        << "a palette of white, then black";

    Convert({"sheet.png", "-depth", "8", "gray:pixels"});
    const std::string pixels = Read("pixels");
    const int w = picture.width * scale, hgt = picture.height * scale;
    ASSERT_EQ(pixels.size(), std::size_t(w * hgt));
    int wrong = 0;
    for (int y = 0; y < hgt; ++y)
      for (int x = 0; x < w; ++x)
        wrong +=
            pixels[std::size_t(y * w + x)] != (picture.At(x / scale, y / scale) ? '\0' : '\xff');
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace ostrovan::testing
