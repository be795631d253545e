// graphsheet on Windows, end to end: round trips for both sizes through a
// folder named in any case and with `\`, the same PNG bytes and graphs as on
// Linux, and failures in one line each (with CR LF, as Windows consoles end
// lines) that leave the output as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/sheet_fixture.h"

namespace ostrovan::testing {
namespace {

namespace fs = std::filesystem;

class WindowsGraphsheet : public SheetTest {};
class WindowsGraphsheetRoundTrip : public SheetTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowsGraphsheetRoundTrip, RoundTripThroughNamesInAnyCase) {
  const int size = GetParam();
  const std::string s = std::to_string(size);
  const std::string file = Header(size) + RandomRecords(size, 20, unsigned(size));
  fs::create_directory(dir / "Art");
  WriteFile(dir / "Art" / ("Hero.d" + s), file);
  RunResult r = Good({"export", "ART\\hero.D" + s, "art/Sheet.PNG", "--size", s, "--columns", "7"});
  EXPECT_EQ(r.out, "graphsheet: 20 graphs of " + s + "x" + s + " from ART\\hero.D" + s +
                       " -> art/Sheet.PNG, " + std::to_string(7 * size) + "x" +
                       std::to_string(3 * size) + " pixels\r\n");
  PngHeader h = ReadPngHeader(ReadFile(dir / "Art" / "Sheet.PNG"));
  EXPECT_EQ(h.width, std::uint32_t(7 * size));
  EXPECT_EQ(h.height, std::uint32_t(3 * size));

  r = Good({"import", "art\\SHEET.png", "Art\\COPY.d" + s, "--size", s});
  EXPECT_EQ(r.out, "graphsheet: 20 graphs of " + s + "x" + s +
                       " from art\\SHEET.png -> Art\\COPY.d" + s + ", " +
                       std::to_string(file.size()) + " bytes\r\n");
  EXPECT_EQ(ReadFile(dir / "Art" / ("COPY.d" + s)), file);
  // Onto the graph file it came from, typed in another case: replaced, not
  // doubled, and its old bytes kept under the name as typed.
  Good({"import", "ART/sheet.png", "art\\HERO.D" + s, "--size", s});
  EXPECT_EQ(ReadFile(dir / "Art" / ("Hero.d" + s)), file);
  EXPECT_EQ(ReadFile(dir / "Art" / ("HERO.D" + s + ".bak")), file);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Art"), fs::directory_iterator()), 4);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, WindowsGraphsheetRoundTrip, ::testing::Values(32, 16));

// The README's picture was made by graphsheet on Linux: the Windows build
// writes the same bytes.
TEST_F(WindowsGraphsheet, ExportsTheSameBytesAsOnLinux) {
  Write("demo.d32", ReadFile(fs::path(DEMO_DIR) / "demo.d32"));
  Good({"export", "demo.d32", "demo.png", "--size", "32", "--scale", "4"});
  EXPECT_EQ(Read("demo.png"), ReadFile(fs::path(DOCS_DIR) / "demo-sprites.png"));
}

// A sheet another program made on Linux: the demo sprites in 8-bit RGBA,
// black everywhere, the background told apart by its alpha alone.
TEST_F(WindowsGraphsheet, ImportsASheetMadeElsewhere) {
  Write("demo-rgba.png", ReadFile(fs::path(FIXTURE_DIR) / "demo-rgba.png"));
  RunResult r = Good({"import", "demo-rgba.png", "demo.d32", "--size", "32"});
  EXPECT_EQ(r.out, "graphsheet: 4 graphs of 32x32 from demo-rgba.png -> demo.d32, 640 bytes\r\n");
  EXPECT_EQ(Read("demo.d32"), ReadFile(fs::path(DEMO_DIR) / "demo.d32"));
}

// libpng's failures come back through its longjmp, as on Linux.
TEST_F(WindowsGraphsheet, FailuresAreOneLineAndWriteNothing) {
  Write("good.d16", RandomRecords(16, 3, 1));
  Good({"export", "good.d16", "good.png", "--size", "16"});
  const std::string png = Read("good.png");
  Write("notes.txt", "These are not pixels.\r\n");
  Write("cut.png", png.substr(0, png.size() / 2));
  Write("bad.png", WithBadIdatCrc(png));
  Write("out.d16", "old");
  Write("readonly.d16", "old");
  MakeReadOnly(dir / "readonly.d16");
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"import", "Notes.TXT", "out.d16", "--size", "16"}, "Notes.TXT is not a PNG file"},
      {{"import", "cut.png", "out.d16", "--size", "16"},
       "cut.png is a truncated PNG file: it ends early"},
      {{"import", "bad.png", "out.d16", "--size", "16"},
       "bad.png is a damaged PNG file: IDAT: CRC error"},
      {{"import", "gone\\x.png", "out.d16", "--size", "16"},
       "cannot read gone\\x.png: path not found"},
      {{"import", "good.png", "READONLY.D16", "--size", "16"},
       "cannot write READONLY.D16: file access denied"},
      {{"export", "good.d16", "GOOD.D16", "--size", "16"},
       "GOOD.D16 is the graph file itself; nothing written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    RunResult r = Graphsheet(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "graphsheet: " + c.error + "\r\n");
  }
  EXPECT_EQ(Read("out.d16"), "old");
  EXPECT_EQ(Read("readonly.d16"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 7);
}

}  // namespace
}  // namespace ostrovan::testing
