// graphsheet run end to end on sheets it made itself: round trips for both
// sizes, what a load takes from odd graph files, graphs a graph file cannot
// hold, and every failure leaving the output as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/tools/sheet_fixture.h"
#include "tools/png_sheet.h"

namespace ostrovan::testing {
namespace {

namespace fs = std::filesystem;

// The CRC of a PNG chunk's type and data, as the format defines it.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (char c : bytes) {
    crc ^= std::uint8_t(c);
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct RoundTrip {
  int size, graphs, columns;
  friend void PrintTo(const RoundTrip& t, std::ostream* os) {
    *os << t.size << "x" << t.size << ", " << t.graphs << " graphs, " << t.columns << " to a row";
  }
};

class GraphsheetRoundTrip : public SheetTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(GraphsheetRoundTrip, ExportThenImportGivesTheSameFile) {
  const auto [size, graphs, columns] = GetParam();
  const std::string file = Header(size) + RandomRecords(size, graphs, unsigned(graphs + size));
  const std::string s = std::to_string(size);
  Write("graphs", file);
  Good({"export", "graphs", "sheet.png", "--size", s, "--columns", std::to_string(columns)});
  const int across = std::min(columns, graphs), down = (graphs + across - 1) / across;
  PngHeader h = ReadPngHeader(Read("sheet.png"));
  EXPECT_EQ(h.width, std::uint32_t(across * size));
  EXPECT_EQ(h.height, std::uint32_t(down * size));
  Good({"import", "sheet.png", "back", "--size", s});
  EXPECT_EQ(Read("back"), file);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, GraphsheetRoundTrip,
                         ::testing::Values(RoundTrip{32, 1, 16}, RoundTrip{32, 256, 16},
                                           RoundTrip{16, 1, 16}, RoundTrip{16, 256, 16},
                                           RoundTrip{32, 256, 7}, RoundTrip{16, 5, 256}));

// A file-size limit is a full disk, never a killed program: both ways the
// run fails in its own words and the old output stays whole.
TEST_F(SheetTest, AFileSizeLimitLeavesTheOldOutput) {
  Write("many.d32", Header(32) + RandomRecords(32, 64, 3));
  Good({"export", "many.d32", "many.png", "--size", "32"});
  Write("sheet.png", "old sheet");
  Write("graphs.d32", "old graphs");
  const auto before = Names(dir.path());
  RunOptions options;
  options.cwd = dir.path();
  options.file_size_limit = 1024;
  RunResult r = testing::Run(GRAPHSHEET_PROGRAM,
                             {"export", "many.d32", "sheet.png", "--size", "32", "--scale", "8"}, options);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "graphsheet: cannot write sheet.png: disk write error\n");
  r = testing::Run(GRAPHSHEET_PROGRAM, {"import", "many.png", "graphs.d32", "--size", "32"}, options);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "graphsheet: cannot write graphs.d32: disk write error\n");
  EXPECT_EQ(Read("sheet.png"), "old sheet");
  EXPECT_EQ(Read("graphs.d32"), "old graphs");
  EXPECT_EQ(Names(dir.path()), before);
}

TEST_F(SheetTest, ReportsWhatWasDone) {
  Write("demo.d32", Header(32) + RandomRecords(32, 4, 1));
  RunResult r = Good({"export", "demo.d32", "demo.png", "--size", "32", "--scale", "3"});
  EXPECT_EQ(r.out, "graphsheet: 4 graphs of 32x32 from demo.d32 -> demo.png, 384x96 pixels\n");
  Write("one.d16", RandomRecords(16, 1, 2));
  r = Good({"export", "one.d16", "one.png", "--size=16"});
  EXPECT_EQ(r.out, "graphsheet: 1 graph of 16x16 from one.d16 -> one.png, 16x16 pixels\n");
  r = Good({"import", "one.png", "--size", "16", "copy.d16"});
  EXPECT_EQ(r.out, "graphsheet: 1 graph of 16x16 from one.png -> copy.d16, 32 bytes\n");
}

// Export shows the graphs the editor would load: the header is not looked
// at, a record cut short counts with its missing bytes 0, and no more than
// 256 graphs are read.
TEST_F(SheetTest, ExportTakesWhatTheEditorLoads) {
  const std::string records = RandomRecords(32, 3, 3);
  std::string header(128, '\x55');
  Write("cut.d32", header + records.substr(0, 128 * 2 + 5));
  Good({"export", "cut.d32", "cut.png", "--size", "32"});
  Good({"import", "cut.png", "back.d32", "--size", "32"});
  EXPECT_EQ(Read("back.d32"), Header(32) + records.substr(0, 128 * 2 + 5) + std::string(123, '\0'));

  const std::string many = RandomRecords(16, 300, 4);
  Write("many.d16", many);
  RunResult r = Good({"export", "many.d16", "many.png", "--size", "16"});
  EXPECT_EQ(r.out, "graphsheet: 256 graphs of 16x16 from many.d16 -> many.png, 256x256 pixels\n");
  Good({"import", "many.png", "back.d16", "--size", "16"});
  EXPECT_EQ(Read("back.d16"), many.substr(0, 256 * 32));
}

// A graph file ends at its first empty graph: the graphs after it are named
// and left out, and the file is still written.
TEST_F(SheetTest, GraphsAfterAnEmptyOneAreNamed) {
  const std::string a = RandomRecords(16, 6, 5), empty(32, '\0');
  auto rec = [&](int g) { return a.substr(std::size_t(g) * 32, 32); };
  Write("gaps.d16", rec(0) + empty + rec(2) + rec(3) + empty + rec(5) + empty);
  Good({"export", "gaps.d16", "gaps.png", "--size", "16"});
  RunResult r = Graphsheet({"import", "gaps.png", "out.d16", "--size", "16"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "graphsheet: warning: graphs 2-3 and 5 of gaps.png come after the empty graph 1 and "
            "are not stored\n");
  EXPECT_EQ(r.out, "graphsheet: 1 graph of 16x16 from gaps.png -> out.d16, 32 bytes\n");
  EXPECT_EQ(Read("out.d16"), rec(0));

  // Graph 0 empty: the 32x32 file is its header alone.
  Write("late.d32", Header(32) + std::string(128, '\0') + RandomRecords(32, 1, 6));
  Good({"export", "late.d32", "late.png", "--size", "32"});
  r = Graphsheet({"import", "late.png", "out.d32", "--size", "32"});
  EXPECT_EQ(r.err,
            "graphsheet: warning: graph 1 of late.png comes after the empty graph 0 and is not "
            "stored\n");
  EXPECT_EQ(Read("out.d32"), Header(32));
}

TEST_F(SheetTest, NamesIgnoreCaseAndTakeEitherSeparator) {
  fs::create_directory(dir / "Art");
  WriteFile(dir / "Art" / "Hero.d16", RandomRecords(16, 2, 7));
  Good({"export", "ART\\hero.D16", "art/Sheet.png", "--size", "16"});
  EXPECT_TRUE(Exists(dir / "Art" / "Sheet.png"));
  Good({"import", "ART/SHEET.PNG", "art\\hero.d16", "--size", "16"});
  EXPECT_EQ(Names(dir / "Art"), (std::vector<std::string>{"Hero.d16", "Sheet.png"}));
  EXPECT_EQ(ReadFile(dir / "Art" / "Hero.d16"), RandomRecords(16, 2, 7));
}

// Every failure: one line on standard error, status 1, nothing on standard
// output, the old output untouched and no file left behind.
struct BadInput {
  std::string what;
  std::vector<std::string> args;
  std::string error;
  friend void PrintTo(const BadInput& b, std::ostream* os) { *os << b.what; }
};

class GraphsheetBadInput : public SheetTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  void SetUp() override {
    Write("good.d16", RandomRecords(16, 5, 8));
    Good({"export", "good.d16", "good.png", "--size", "16", "--columns", "5"});
    const std::string png = Read("good.png");
    Write("notes.txt", "These are not pixels.\n");
    Write("cut.png", png.substr(0, png.size() / 2));
    Write("sig.png", png.substr(0, 5));
    Write("noend.png", png.substr(0, png.size() - 12));  // without IEND
    Write("bad.png", WithBadIdatCrc(png));
    std::string wrong_ihdr = png;
    wrong_ihdr[24] = 3;  // no such bit depth (the CRC made to fit)
    const std::uint32_t crc = Crc32(wrong_ihdr.substr(12, 17));
    for (int i = 0; i < 4; ++i) wrong_ihdr[std::size_t(29 + i)] = char(crc >> (24 - 8 * i));
    Write("depth.png", wrong_ihdr);
    // 256 graphs in rows of 7, and pictures in two of the three cells after them.
    tools::Sheet over(7 * 16, 37 * 16);
    over.At(0, 0) = over.At(5 * 16, 36 * 16) = over.At(6 * 16, 36 * 16) = 1;
    std::string over_png;
    tools::WritePngSheet(over, 1, [&](std::span<const std::uint8_t> b) { over_png.append(b.begin(), b.end()); });
    Write("over.png", over_png);
    Write("big.d32", Header(32) + RandomRecords(32, 256, 9));
    Good({"export", "big.d32", "big.png", "--size", "32"});
    Write("empty.d32", Header(32));
    Write("short.d32", std::string(100, '\0'));
    Write("empty.d16", "");
    Write("out", "old");
    fs::create_directory(dir / "folder");
    Write("readonly", "old");
    MakeReadOnly(dir / "readonly");
  }
};

TEST_P(GraphsheetBadInput, FailsWithOneLineAndWritesNothing) {
  const auto before = Names(dir.path());
  RunResult r = Graphsheet(GetParam().args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "graphsheet: " + GetParam().error + "\n");
  EXPECT_EQ(Read("out"), "old");
  EXPECT_EQ(Read("readonly"), "old");
  EXPECT_EQ(Names(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Each, GraphsheetBadInput,
    ::testing::Values(
        BadInput{"missing sheet", {"import", "gone.png", "out", "--size", "16"},
                 "cannot read gone.png: file not found"},
        BadInput{"missing graph file", {"export", "gone.d16", "out", "--size", "16"},
                 "cannot read gone.d16: file not found"},
        BadInput{"missing directory", {"import", "nowhere/x.png", "out", "--size", "16"},
                 "cannot read nowhere/x.png: path not found"},
        BadInput{"directory", {"import", "folder", "out", "--size", "16"},
                 "cannot read folder: file access denied"},
        BadInput{"not a PNG", {"import", "notes.txt", "out", "--size", "16"},
                 "notes.txt is not a PNG file"},
        BadInput{"a graph file as the sheet", {"import", "good.d16", "out", "--size", "16"},
                 "good.d16 is not a PNG file"},
        BadInput{"an empty file as the sheet", {"import", "empty.d16", "out", "--size", "16"},
                 "empty.d16 is not a PNG file"},
        BadInput{"cut in the pixels", {"import", "cut.png", "out", "--size", "16"},
                 "cut.png is a truncated PNG file: it ends early"},
        BadInput{"cut in the signature", {"import", "sig.png", "out", "--size", "16"},
                 "sig.png is a truncated PNG file: it ends early"},
        BadInput{"cut before its end chunk", {"import", "noend.png", "out", "--size", "16"},
                 "noend.png is a truncated PNG file: it ends early"},
        BadInput{"corrupt", {"import", "bad.png", "out", "--size", "16"},
                 "bad.png is a damaged PNG file: IDAT: CRC error"},
        BadInput{"impossible header", {"import", "depth.png", "out", "--size", "16"},
                 "depth.png is a damaged PNG file: Invalid IHDR data"},
        BadInput{"pictures past the 256th graph", {"import", "over.png", "out", "--size", "16"},
                 "over.png has pictures in cells 257-258, past the 256 graphs a graph file holds"},
        BadInput{"not whole graphs", {"import", "good.png", "out", "--size", "32"},
                 "good.png is 80x16 pixels, not a whole number of 32x32 graphs across and down"},
        BadInput{"too many graphs", {"import", "big.png", "out", "--size", "16"},
                 "big.png is 512x512 pixels, 1024 graphs of 16x16, more than the 256 a graph "
                 "file holds"},
        BadInput{"header alone", {"export", "empty.d32", "out", "--size", "32"},
                 "empty.d32 holds no graphs (128 bytes)"},
        BadInput{"shorter than the header", {"export", "short.d32", "out", "--size", "32"},
                 "short.d32 holds no graphs (100 bytes)"},
        BadInput{"empty 16x16 file", {"export", "empty.d16", "out", "--size", "16"},
                 "empty.d16 holds no graphs (0 bytes)"},
        BadInput{"sheet into a missing directory",
                 {"export", "good.d16", "nowhere/x.png", "--size", "16"},
                 "cannot write nowhere/x.png: path not found"},
        BadInput{"sheet onto a read-only file", {"export", "good.d16", "readonly", "--size", "16"},
                 "cannot write readonly: file access denied"},
        BadInput{"graph file onto a read-only file",
                 {"import", "good.png", "readonly", "--size", "16"},
                 "cannot write readonly: file access denied"},
        BadInput{"graph file onto a directory", {"import", "good.png", "FOLDER", "--size", "16"},
                 "cannot write FOLDER: file access denied"},
        BadInput{"sheet onto its graph file", {"export", "good.d16", "GOOD.D16", "--size", "16"},
                 "GOOD.D16 is the graph file itself; nothing written"},
        BadInput{"graph file onto its sheet", {"import", "good.png", "Good.png", "--size", "16"},
                 "Good.png is the sheet itself; nothing written"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

struct BadArguments {
  std::vector<std::string> args;
  std::string reason;
};

TEST_F(SheetTest, BadArgumentsGiveTheReasonAndTheUsage) {
  const std::string usage =
      "usage: graphsheet export GRAPHFILE SHEET.png --size 32|16 [--columns C] [--scale K]\n"
      "       graphsheet import SHEET.png GRAPHFILE --size 32|16\n";
  Write("g.d16", RandomRecords(16, 1, 10));
  const BadArguments cases[] = {
      {{"export", "g.d16", "g.png"},
       "--size 32 or --size 16 is needed: a graph file does not say whether sprite32 or sprite16 "
       "made it"},
      {{"import", "g.png", "g.d16"},
       "--size 32 or --size 16 is needed: a graph file does not say whether sprite32 or sprite16 "
       "made it"},
      {{"export", "g.d16", "g.png", "--size", "8"}, "--size must be 32 or 16, not 8"},
      {{"export", "g.d16", "g.png", "--size"}, "--size needs a value"},
      {{"export", "g.d16", "g.png", "--size", "16", "--columns", "0"},
       "--columns must be a number from 1 to 256, not 0"},
      {{"export", "g.d16", "g.png", "--size", "16", "--scale", "33"},
       "--scale must be a number from 1 to 32, not 33"},
      {{"export", "g.d16", "g.png", "--size", "16", "--scale=-1"},
       "--scale must be a number from 1 to 32, not -1"},
      {{"import", "g.png", "g.d16", "--size", "16", "--scale", "2"}, "--scale is for export only"},
      {{"export", "g.d16", "--size", "16"}, "export takes a graph file and a sheet"},
      {{"import", "a", "b", "c", "--size", "16"}, "import takes a sheet and a graph file"},
      {{"export", "g.d16", "g.png", "--size", "16", "--colour"}, "unknown option --colour"},
      {{"show", "g.d16"}, "unknown command show (export or import)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    RunResult r = Graphsheet(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "graphsheet: " + c.reason + "\n" + usage);
  }
  EXPECT_FALSE(Exists(dir / "g.png"));
  RunResult r = Graphsheet({});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, usage);
  r = Graphsheet({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, usage);
}

}  // namespace
}  // namespace ostrovan::testing
