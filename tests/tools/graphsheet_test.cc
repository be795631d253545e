// graphsheet run end to end on sheets it made itself: round trips for both
// sizes, what a load takes from odd graph files, graphs a graph file cannot
// hold, and every failure leaving the output as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "tests/tools/sheet_fixture.h"
#include "tools/png_sheet.h"

namespace ostrovan::testing {
namespace {

namespace fs = std::filesystem;

// The CRC of a PNG chunk's type and data, as the format defines it.
std::uint32_t Crc32(const std::string& bytes) {
  // The register starts with every bit set and the result is inverted at the end. With the
  // right-shifting loop below, this is the bitwise, table-free form of the CRC that PNG stores
  // after each chunk.
  std::uint32_t crc = 0xFFFFFFFF;
  for (char c : bytes) {
    crc ^= std::uint8_t(c);
    // Each of the eight steps shifts one bit out at the low end and, when that bit was 1, folds in
    // the polynomial. Each byte is therefore taken least significant bit first.
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

// Every regular file's name and bytes.
std::map<std::string, std::string> Contents(const fs::path& dir) {
  // std::map keeps the names sorted, so two snapshots compare equal whatever order the directory
  // is listed in.
  std::map<std::string, std::string> files;
  // Only regular files are read, so a subdirectory such as folder is skipped here. It still shows
  // in Names.
  for (auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadFile(e.path());
  return files;
}

// Lists every entry, directories included, sorted because directory_iterator gives no set order.
// Tests compare it before and after a run to show that no file, backup or temporary was left
// behind or removed.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One export-then-import case: the graph size, how many graphs the file holds, and the --columns
// value passed to export.
struct RoundTrip {
  int size, graphs, columns;
  // gtest prints a parameter through this, so a failing case reads as, say, "32x32, 256 graphs, 7
  // to a row" rather than as raw bytes.
  friend void PrintTo(const RoundTrip& t, std::ostream* os) {
    *os << t.size << "x" << t.size << ", " << t.graphs << " graphs, " << t.columns << " to a row";
  }
};

class GraphsheetRoundTrip : public SheetTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(GraphsheetRoundTrip, ExportThenImportGivesTheSameFile) {
  const auto [size, graphs, columns] = GetParam();
  // The seed graphs + size differs from case to case, so the cases do not share records;
  // RoundTrip{32, 256, 7} uses seed 288.
  const std::string file = Header(size) + RandomRecords(size, graphs, unsigned(graphs + size));
  const std::string s = std::to_string(size);
  Write("graphs", file);
  Good({"export", "graphs", "sheet.png", "--size", s, "--columns", std::to_string(columns)});
  // A row holds no more cells than there are graphs, and the last row may be partly blank. For 256
  // graphs at 7 to a row, across is 7 and down is (256 + 6) / 7 = 37, so a 32x32 sheet is 224x1184
  // pixels. For 5 graphs at 256 to a row, across is 5 and down is 1.
  const int across = std::min(columns, graphs), down = (graphs + across - 1) / across;
  PngHeader h = ReadPngHeader(Read("sheet.png"));
  EXPECT_EQ(h.width, std::uint32_t(across * size));
  EXPECT_EQ(h.height, std::uint32_t(down * size));
  Good({"import", "sheet.png", "back", "--size", s});
  // The import must restore the file byte for byte, header included.
  EXPECT_EQ(Read("back"), file);
}

// The values cover one graph, the full 256, a row shorter than 16, and a columns value far above
// the graph count.
INSTANTIATE_TEST_SUITE_P(BothSizes, GraphsheetRoundTrip,
                         ::testing::Values(RoundTrip{32, 1, 16}, RoundTrip{32, 256, 16},
                                           RoundTrip{16, 1, 16}, RoundTrip{16, 256, 16},
                                           RoundTrip{32, 256, 7}, RoundTrip{16, 5, 256}));

// A file-size limit is a full disk, never a killed program: both ways the
// run fails in its own words and the old output stays whole.
TEST_F(SheetTest, AFileSizeLimitLeavesTheOldOutput) {
  // 128 header bytes plus 64 records of 128 bytes make 8320 bytes, well over the 1024-byte limit
  // set below, so the later import into graphs.d32 cannot finish. This first export runs without a
  // limit, to make the sheet that import reads.
  Write("many.d32", Header(32) + RandomRecords(32, 64, 3));
  Good({"export", "many.d32", "many.png", "--size", "32"});
  Write("sheet.png", "old sheet");
  Write("graphs.d32", "old graphs");
  // Taken after the old outputs are written, so the check at the end shows that no temporary or
  // partial file was left beside them.
  const auto before = Names(dir.path());
  RunOptions options;
  options.cwd = dir.path();
  options.file_size_limit = 1024;
  // Scale 8 makes the exported sheet large enough to pass the limit. The status must be the
  // program's own 1.
  RunResult r =
      testing::Run(GRAPHSHEET_PROGRAM,
                   {"export", "many.d32", "sheet.png", "--size", "32", "--scale", "8"}, options);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "graphsheet: cannot write sheet.png: disk write error\n");
  r = testing::Run(GRAPHSHEET_PROGRAM, {"import", "many.png", "graphs.d32", "--size", "32"},
                   options);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "graphsheet: cannot write graphs.d32: disk write error\n");
  // Both old contents survive, so neither failed write touched the file it was to replace.
  EXPECT_EQ(Read("sheet.png"), "old sheet");
  EXPECT_EQ(Read("graphs.d32"), "old graphs");
  EXPECT_EQ(Names(dir.path()), before);
}

TEST_F(SheetTest, ReportsWhatWasDone) {
  Write("demo.d32", Header(32) + RandomRecords(32, 4, 1));
  RunResult r = Good({"export", "demo.d32", "demo.png", "--size", "32", "--scale", "3"});
  // 4 graphs at scale 3 in one row: 4 × 32 × 3 = 384 pixels wide and 32 × 3 = 96 high. The default
  // row is thus at least four graphs long.
  EXPECT_EQ(r.out, "graphsheet: 4 graphs of 32x32 from demo.d32 -> demo.png, 384x96 pixels\n");
  // This 16x16 graph file has no header, only one 32-byte record (16 × 16 bits). The export also
  // takes the --size=16 form.
  Write("one.d16", RandomRecords(16, 1, 2));
  r = Good({"export", "one.d16", "one.png", "--size=16"});
  // A single graph is reported as "graph", not "graphs".
  EXPECT_EQ(r.out, "graphsheet: 1 graph of 16x16 from one.d16 -> one.png, 16x16 pixels\n");
  // Options may come between the positional arguments. For an import the report gives the written
  // file's size, 32 bytes, instead of pixels.
  r = Good({"import", "one.png", "--size", "16", "copy.d16"});
  EXPECT_EQ(r.out, "graphsheet: 1 graph of 16x16 from one.png -> copy.d16, 32 bytes\n");
}

// Export shows the graphs the editor would load: the header is not looked
// at, a record cut short counts with its missing bytes 0, and no more than
// 256 graphs are read.
TEST_F(SheetTest, ExportTakesWhatTheEditorLoads) {
  const std::string records = RandomRecords(32, 3, 3);
  // The header holds 0x55 bytes instead of zeros. Export ignores them, while the import writes the
  // usual Header(32).
  std::string header(128, '\x55');
  // Two whole 128-byte records and 5 bytes of a third; the third still counts as a graph.
  Write("cut.d32", header + records.substr(0, 128 * 2 + 5));
  Good({"export", "cut.d32", "cut.png", "--size", "32"});
  Good({"import", "cut.png", "back.d32", "--size", "32"});
  // The third graph returns with its 5 bytes and 128 - 5 = 123 zero bytes, so the file read back
  // is 128 + 3 × 128 bytes long.
  EXPECT_EQ(Read("back.d32"), Header(32) + records.substr(0, 128 * 2 + 5) + std::string(123, '\0'));

  // 300 headerless records; export stops at 256. 256 graphs of 16x16 fill a 256x256 sheet, 16 to a
  // row.
  const std::string many = RandomRecords(16, 300, 4);
  Write("many.d16", many);
  RunResult r = Good({"export", "many.d16", "many.png", "--size", "16"});
  EXPECT_EQ(r.out, "graphsheet: 256 graphs of 16x16 from many.d16 -> many.png, 256x256 pixels\n");
  Good({"import", "many.png", "back.d16", "--size", "16"});
  // Only the first 256 × 32 bytes come back; records 256 to 299 were never on the sheet.
  EXPECT_EQ(Read("back.d16"), many.substr(0, 256 * 32));
}

// A graph file ends at its first empty graph, so a sheet with a blank cell
// before a picture cannot be stored whole: the import fails, names the blank
// cell and the pictures that would be lost, and writes nothing (not even the
// backup). A sheet with no picture at all makes no graph file either.
struct LosingImport {
  std::string what;
  int size;
  std::string file;  // exported to make the sheet
  std::string error;
};

TEST_F(SheetTest, AnImportThatWouldLosePicturesWritesNothing) {
  // Six 16x16 records, with 32 and 128 zero bytes as the blank graph of each size.
  const std::string a = RandomRecords(16, 6, 5), empty16(32, '\0'), empty32(128, '\0');
  // rec(g) is the g-th 32-byte record of a.
  auto rec = [&](int g) { return a.substr(std::size_t(g) * 32, 32); };
  // In "gaps" the cells are: 0 picture, 1 blank, 2-3 pictures, 4 blank, 5 picture, 6 blank. Only
  // the first blank cell is named, and the trailing blank cell 6 is not counted among the losses.
  const LosingImport cases[] = {
      {"gaps", 16, rec(0) + empty16 + rec(2) + rec(3) + empty16 + rec(5) + empty16,
       "sheet.png has a blank cell 1 before the pictures in cells 2-3 and 5: a graph file ends at "
       "its first empty graph, so graphs 2-3 and 5 would be lost; nothing written"},
      {"graph 0 blank", 32, Header(32) + empty32 + RandomRecords(32, 1, 6),
       "sheet.png has a blank cell 0 before the pictures in cell 1: a graph file ends at its first "
       "empty graph, so graph 1 would be lost; nothing written"},
      {"all blank", 16, empty16 + empty16 + empty16,
       "sheet.png has no pictures: every cell is blank; nothing written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string s = std::to_string(c.size);
    Write("in", c.file);
    // The export must succeed for each file, blank graphs included; only the import refuses.
    Good({"export", "in", "sheet.png", "--size", s});
    // An existing output, so a refused import is also seen not to replace it or to make out.bak.
    Write("out", "old");
    // Graphsheet rather than Good, since this run is meant to fail.
    RunResult r = Graphsheet({"import", "sheet.png", "out", "--size", s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "graphsheet: " + c.error + "\n");
    EXPECT_EQ(Read("out"), "old");
    // Exactly these three names: no backup and no temporary file.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"in", "out", "sheet.png"}));
  }
  // Blank cells after the last picture are only the end of the file.
  Write("in", rec(0) + rec(1));
  Good({"export", "in", "sheet.png", "--size", "16", "--columns", "3"});
  Good({"import", "sheet.png", "back", "--size", "16"});
  // The two records come back with nothing added after them.
  EXPECT_EQ(Read("back"), rec(0) + rec(1));
}

TEST_F(SheetTest, NamesIgnoreCaseAndTakeEitherSeparator) {
  fs::create_directory(dir / "Art");
  WriteFile(dir / "Art" / "Hero.d16", RandomRecords(16, 2, 7));
  // The sheet lands as Art/Sheet.png: the existing directory keeps its name on disk, and the new
  // file's last part is written as typed.
  Good({"export", "ART\\hero.D16", "art/Sheet.png", "--size", "16"});
  EXPECT_TRUE(Exists(dir / "Art" / "Sheet.png"));
  // Replacing art\hero.d16 writes into the existing Hero.d16 rather than making a second file.
  Good({"import", "ART/SHEET.PNG", "art\\hero.d16", "--size", "16"});
  // The replaced file's bytes are kept under the name as typed, with .bak.
  EXPECT_EQ(Names(dir / "Art"),
            (std::vector<std::string>{"Hero.d16", "Sheet.png", "hero.d16.bak"}));
  // Same seed and arguments as the file written above, so the import restored exactly the bytes
  // the export read.
  EXPECT_EQ(ReadFile(dir / "Art" / "Hero.d16"), RandomRecords(16, 2, 7));
}

// Every failure: one line on standard error, status 1, nothing on standard
// output, the old output untouched and no file left behind.
struct BadInput {
  // Names the case in traces and test names. args are graphsheet's arguments, and error is the
  // stderr line without its "graphsheet: " prefix and newline.
  std::string what;
  std::vector<std::string> args;
  std::string error;
  friend void PrintTo(const BadInput& b, std::ostream* os) { *os << b.what; }
};

class GraphsheetBadInput : public SheetTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  // Every file a BadInput case needs is made here before each case, so it is already in the
  // snapshots the test body takes.
  void SetUp() override {
    Write("good.d16", RandomRecords(16, 5, 8));
    // Five 16x16 graphs in one row make an 80x16 sheet. That is not a whole number of 32x32 graphs
    // across or down.
    Good({"export", "good.d16", "good.png", "--size", "16", "--columns", "5"});
    const std::string png = Read("good.png");
    Write("notes.txt", "These are not pixels.\n");
    // Half the file ends inside the pixel data.
    Write("cut.png", png.substr(0, png.size() / 2));
    // 5 bytes stop short of the 8-byte PNG signature.
    Write("sig.png", png.substr(0, 5));
    // IEND is the last chunk and takes 12 bytes: its length, its type and its CRC, with no data.
    Write("noend.png", png.substr(0, png.size() - 12));  // without IEND
    Write("bad.png", WithBadIdatCrc(png));
    std::string wrong_ihdr = png;
    // After the 8-byte PNG signature come the IHDR length (bytes 8-11), its type (12-15) and 13
    // data bytes (16-28). Byte 24 is the bit depth, and PNG allows 3 for no colour type.
    wrong_ihdr[24] = 3;  // no such bit depth (the CRC made to fit)
    // The CRC covers the 4 type bytes and 13 data bytes from offset 12 and is stored big-endian at
    // bytes 29-32. The file then fails on what its header says, not on its checksum.
    const std::uint32_t crc = Crc32(wrong_ihdr.substr(12, 17));
    for (int i = 0; i < 4; ++i) wrong_ihdr[std::size_t(29 + i)] = char(crc >> (24 - 8 * i));
    Write("depth.png", wrong_ihdr);
    // 256 graphs in rows of 7, and pictures in two of the three cells after them.
    tools::Sheet over(7 * 16, 37 * 16);
    // 7 cells across and 37 down make 259 cells; cells 0-255 are the 256 a graph file holds. Row
    // 36, columns 5 and 6, are cells 36 × 7 + 5 = 257 and 258, the cells the error names; cell 0
    // also gets a picture.
    over.At(0, 0) = over.At(5 * 16, 36 * 16) = over.At(6 * 16, 36 * 16) = 1;
    std::string over_png;
    tools::WritePngSheet(
        over, 1, [&](std::span<const std::uint8_t> b) { over_png.append(b.begin(), b.end()); });
    Write("over.png", over_png);
    // 256 graphs of 32x32 give a 512x512 sheet, which read as 16x16 graphs is 1024 of them.
    Write("big.d32", Header(32) + RandomRecords(32, 256, 9));
    Good({"export", "big.d32", "big.png", "--size", "32"});
    // 128 bytes of header and no records.
    Write("empty.d32", Header(32));
    // 100 zero bytes, shorter than the 128-byte header.
    Write("short.d32", std::string(100, '\0'));
    Write("empty.d16", "");
    Write("out", "old");
    // Makes OTHER.D16 name a real graph file when names are matched without regard to case.
    Write("other.d16", RandomRecords(16, 1, 3));
    // Four times as big, with one pixel off its 4x4 block.
    tools::Sheet blurred(4 * 16 * 16, 2 * 4 * 16);
    for (int y = 0; y < blurred.Height; ++y)
      for (int x = 0; x < blurred.Width; ++x) blurred.At(x, y) = (x / 4 + y / 4) % 3 == 0;
    // Pixel (85, 8) lies in the block that starts at (84, 8), the block the errors name. A scale
    // of 3 does not divide 1024 into 48-pixel cells, which gives the third blurred case its
    // message.
    blurred.At(4 * 21 + 1, 4 * 2) ^= 1;
    std::string blurred_png;
    tools::WritePngSheet(blurred, 1, [&](std::span<const std::uint8_t> b) {
      blurred_png.append(b.begin(), b.end());
    });
    Write("blurred.png", blurred_png);
    // Used as an input that is a directory and, as FOLDER, as an output that is one.
    fs::create_directory(dir / "folder");
    Write("readonly", "old");
    MakeReadOnly(dir / "readonly");
  }
};

TEST_P(GraphsheetBadInput, FailsWithOneLineAndWritesNothing) {
  // Both snapshots are taken after SetUp, so every fixture file is in them.
  const auto before = Names(dir.path());
  const auto bytes = Contents(dir.path());
  RunResult r = Graphsheet(GetParam().args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "graphsheet: " + GetParam().error + "\n");
  EXPECT_EQ(Names(dir.path()), before);
  // EXPECT_TRUE on the comparison prints only the message on failure, not the bytes of every file.
  EXPECT_TRUE(Contents(dir.path()) == bytes) << "a file was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Each, GraphsheetBadInput,
    ::testing::Values(
        BadInput{"missing sheet",
                 {"import", "gone.png", "out", "--size", "16"},
                 "cannot read gone.png: file not found"},
        BadInput{"missing graph file",
                 {"export", "gone.d16", "out", "--size", "16"},
                 "cannot read gone.d16: file not found"},
        BadInput{"missing directory",
                 {"import", "nowhere/x.png", "out", "--size", "16"},
                 "cannot read nowhere/x.png: path not found"},
        BadInput{"directory",
                 {"import", "folder", "out", "--size", "16"},
                 "cannot read folder: file access denied"},
        BadInput{"not a PNG",
                 {"import", "notes.txt", "out", "--size", "16"},
                 "notes.txt is not a PNG file"},
        BadInput{"a graph file as the sheet",
                 {"import", "good.d16", "out", "--size", "16"},
                 "good.d16 is not a PNG file"},
        BadInput{"an empty file as the sheet",
                 {"import", "empty.d16", "out", "--size", "16"},
                 "empty.d16 is not a PNG file"},
        BadInput{"cut in the pixels",
                 {"import", "cut.png", "out", "--size", "16"},
                 "cut.png is a truncated PNG file: it ends early"},
        BadInput{"cut in the signature",
                 {"import", "sig.png", "out", "--size", "16"},
                 "sig.png is a truncated PNG file: it ends early"},
        BadInput{"cut before its end chunk",
                 {"import", "noend.png", "out", "--size", "16"},
                 "noend.png is a truncated PNG file: it ends early"},
        BadInput{"corrupt",
                 {"import", "bad.png", "out", "--size", "16"},
                 "bad.png is a damaged PNG file: IDAT: CRC error"},
        BadInput{"impossible header",
                 {"import", "depth.png", "out", "--size", "16"},
                 "depth.png is a damaged PNG file: Invalid IHDR data"},
        BadInput{"pictures past the 256th graph",
                 {"import", "over.png", "out", "--size", "16"},
                 "over.png has pictures in cells 257-258, past the 256 graphs a graph file holds"},
        BadInput{"not whole graphs",
                 {"import", "good.png", "out", "--size", "32"},
                 "good.png is 80x16 pixels, not a whole number of 32x32 graphs across and down"},
        BadInput{
            "too many graphs",
            {"import", "big.png", "out", "--size", "16"},
            "big.png is 512x512 pixels, 1024 graphs of 16x16, more than the 256 a graph "
            "file holds; nor is it a scaled sheet: at scale 32 the 32x32 block at pixel (0, 0) "
            "is not one colour"},
        BadInput{"header alone",
                 {"export", "empty.d32", "out", "--size", "32"},
                 "empty.d32 holds no graphs (128 bytes)"},
        BadInput{"shorter than the header",
                 {"export", "short.d32", "out", "--size", "32"},
                 "short.d32 holds no graphs (100 bytes)"},
        BadInput{"empty 16x16 file",
                 {"export", "empty.d16", "out", "--size", "16"},
                 "empty.d16 holds no graphs (0 bytes)"},
        BadInput{"sheet into a missing directory",
                 {"export", "good.d16", "nowhere/x.png", "--size", "16"},
                 "cannot write nowhere/x.png: path not found"},
        BadInput{"sheet onto a read-only file",
                 {"export", "good.d16", "readonly", "--size", "16"},
                 "cannot write readonly: file access denied"},
        BadInput{"graph file onto a read-only file",
                 {"import", "good.png", "readonly", "--size", "16"},
                 "cannot write readonly: file access denied"},
        BadInput{"graph file onto a directory",
                 {"import", "good.png", "FOLDER", "--size", "16"},
                 "cannot write FOLDER: file access denied"},
        BadInput{"sheet onto its graph file",
                 {"export", "good.d16", "GOOD.D16", "--size", "16"},
                 "GOOD.D16 is the graph file itself; nothing written"},
        BadInput{"graph file onto its sheet",
                 {"import", "good.png", "Good.png", "--size", "16"},
                 "Good.png is the sheet itself; nothing written"},
        BadInput{"export of a sheet",
                 {"export", "good.png", "out.d16", "--size", "16"},
                 "good.png is a PNG file, not a graph file: to read a sheet into a graph file, "
                 "graphsheet import good.png out.d16"},
        BadInput{"export of a sheet onto its graph file",
                 {"export", "good.png", "good.d16"},
                 "good.png is a PNG file, not a graph file: to read a sheet into a graph file, "
                 "graphsheet import good.png good.d16"},
        BadInput{"import of a graph file onto its sheet",
                 {"import", "good.d16", "good.png", "--size", "16"},
                 "good.d16 is not a PNG file, and good.png is: to make a sheet of a graph file, "
                 "graphsheet export good.d16 good.png"},
        BadInput{"sheet onto a graph file by its header",
                 {"export", "good.d16", "big.d32", "--size", "16"},
                 "big.d32 is a graph file, not a PNG sheet: export takes the graph file first and "
                 "writes the sheet second; nothing written"},
        BadInput{
            "sheet onto a graph file by its name",
            {"export", "good.d16", "OTHER.D16"},
            "OTHER.D16 is a graph file, not a PNG sheet: export takes the graph file first and "
            "writes the sheet second; nothing written"},
        BadInput{"graph file onto another sheet",
                 {"import", "good.png", "big.png", "--size", "16"},
                 "big.png is a PNG file, not a graph file: import takes the sheet first and writes "
                 "the graph file second; nothing written"},
        BadInput{"32x32 graph file as 16x16",
                 {"export", "big.d32", "out", "--size", "16"},
                 "big.d32 begins with the 128 zero bytes of a 32x32 graph file, not 16x16 graphs: "
                 "--size 32, or leave --size out"},
        BadInput{"16x16 sheet onto a 32x32 graph file",
                 {"import", "good.png", "big.d32", "--size", "16"},
                 "big.d32 begins with the 128 zero bytes of a 32x32 graph file, not 16x16 graphs: "
                 "--size 32, or leave --size out"},
        BadInput{"scaled sheet off its grid",
                 {"import", "blurred.png", "out", "--size", "16"},
                 "blurred.png is 1024x128 pixels, 512 graphs of 16x16, more than the 256 a graph "
                 "file holds; nor is it a scaled sheet: at scale 4 the 4x4 block at pixel (84, 8) "
                 "is not one colour"},
        BadInput{"scaled sheet at its scale, off its grid",
                 {"import", "blurred.png", "out", "--size", "16", "--scale", "4"},
                 "blurred.png is not a sheet at scale 4: the 4x4 block at pixel (84, 8) is not one "
                 "colour"},
        BadInput{"scaled sheet at a scale that does not divide it",
                 {"import", "blurred.png", "out", "--size", "16", "--scale", "3"},
                 "blurred.png is 1024x128 pixels, not a whole number of 48x48 cells (16x16 graphs "
                 "at scale 3) across and down"},
        BadInput{"too many graphs at the scale given",
                 {"import", "big.png", "out", "--size", "16", "--scale", "1"},
                 "big.png is 512x512 pixels, 1024 graphs of 16x16, more than the 256 a graph "
                 "file holds"}),
    [](const auto& info) {
      // gtest test names allow only letters, digits and underscores, so every other character
      // becomes '_'; "cut in the pixels" becomes cut_in_the_pixels.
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
  // Every argument error prints its reason line and then these two usage lines.
  const std::string usage =
      "usage: graphsheet export GRAPHFILE SHEET.png [--size 32|16] [--columns C] [--scale K]\n"
      "       graphsheet import SHEET.png GRAPHFILE [--size 32|16] [--scale K]\n";
  // g.png is never made, so each case must fail on its arguments before any sheet is read or
  // written.
  Write("g.d16", RandomRecords(16, 1, 10));
  // The bad value is echoed as typed, so " 5" gives two spaces after "not". A sign, a leading
  // space, trailing letters and a number too large are each refused.
  const BadArguments cases[] = {
      {{"import", "g.png", "new.d16"},
       "import needs --size 32 or --size 16 for a new graph file: a sheet does not say whether "
       "sprite32 or sprite16 is to edit its graphs"},
      {{"export", "g.d16", "g.png", "--size", "8"}, "--size must be 32 or 16, not 8"},
      {{"export", "g.d16", "g.png", "--size"}, "--size needs a value"},
      {{"export", "g.d16", "g.png", "--size", "16", "--columns", "0"},
       "--columns must be a number from 1 to 256, not 0"},
      {{"export", "g.d16", "g.png", "--size", "16", "--scale", "33"},
       "--scale must be a number from 1 to 32, not 33"},
      {{"export", "g.d16", "g.png", "--size", "16", "--scale=-1"},
       "--scale must be a number from 1 to 32, not -1"},
      {{"import", "g.png", "g.d16", "--size", "16", "--columns", "2"},
       "--columns is for export only"},
      {{"import", "g.png", "g.d16", "--size", "16", "--scale", "0"},
       "--scale must be a number from 1 to 32, not 0"},
      {{"export", "g.d16", "g.png", "--columns", "+5"},
       "--columns must be a number from 1 to 256, not +5"},
      {{"export", "g.d16", "g.png", "--columns", " 5"},
       "--columns must be a number from 1 to 256, not  5"},
      {{"export", "g.d16", "g.png", "--columns", "5x"},
       "--columns must be a number from 1 to 256, not 5x"},
      {{"export", "g.d16", "g.png", "--columns", "99999999999"},
       "--columns must be a number from 1 to 256, not 99999999999"},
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
  // No refused case created the sheet.
  EXPECT_FALSE(Exists(dir / "g.png"));
  // With no arguments the usage is printed alone, with no reason line before it, and the status is
  // 1.
  RunResult r = Graphsheet({});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, usage);
  // --help is the one success here: the usage goes to standard output with status 0.
  r = Graphsheet({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, usage);
}

// sprite32 writes 128 zero bytes before its graphs and sprite16's first graph
// is never empty, so export reads the size from the file when not told.
TEST_F(SheetTest, ExportReadsTheSizeFromTheFile) {
  // a.d32 starts with the 128 zero bytes. a.d16 has no header, and its first graph is not empty.
  Write("a.d32", Header(32) + RandomRecords(32, 3, 12));
  Write("a.d16", RandomRecords(16, 9, 13));
  // 32 bytes, shorter than a 32x32 header, so it cannot be taken for one.
  Write("short.d16", RandomRecords(16, 1, 14));  // shorter than a header
  RunResult r = Good({"export", "a.d32", "a.png"});
  EXPECT_EQ(r.out, "graphsheet: 3 graphs of 32x32 from a.d32 -> a.png, 96x32 pixels\n");
  // 9 graphs, 3 to a row: 3 × 16 = 48 pixels each way.
  r = Good({"export", "a.d16", "b.png", "--columns", "3"});
  EXPECT_EQ(r.out, "graphsheet: 9 graphs of 16x16 from a.d16 -> b.png, 48x48 pixels\n");
  r = Good({"export", "short.d16", "c.png"});
  EXPECT_EQ(r.out, "graphsheet: 1 graph of 16x16 from short.d16 -> c.png, 16x16 pixels\n");
  // Told, and not contradicted: as told.
  r = Good({"export", "a.d32", "d.png", "--size", "32"});
  // Given a --size 32 that agrees with the file, the sheet is the same to the byte.
  EXPECT_EQ(Read("d.png"), Read("a.png"));
  Good({"import", "b.png", "back.d16", "--size", "16"});
  EXPECT_EQ(Read("back.d16"), Read("a.d16"));
  // An import that replaces a graph file reads the size from it too.
  r = Good({"import", "a.png", "a.d32"});
  EXPECT_EQ(r.out, "graphsheet: 3 graphs of 32x32 from a.png -> a.d32, 512 bytes\n");
  r = Good({"import", "b.png", "a.d16"});
  // 9 × 32 = 288 bytes, with no header.
  EXPECT_EQ(r.out, "graphsheet: 9 graphs of 16x16 from b.png -> a.d16, 288 bytes\n");
  EXPECT_EQ(Read("a.d16"), Read("back.d16"));
}

// An empty graph file shows no size: sprite32's header is missing from it as
// much as a sprite16 graph is. Import asks for --size, as for a new file, and
// leaves the file as it was.
TEST_F(SheetTest, ImportOntoAnEmptyGraphFileAsksForTheSize) {
  Write("g.d16", RandomRecords(16, 2, 15));
  Good({"export", "g.d16", "g.png"});
  // EMPTY has no extension, so neither its contents nor its name can give a size.
  for (const char* name : {"empty.d32", "empty.d16", "EMPTY"}) {
    SCOPED_TRACE(name);
    Write(name, "");
    RunResult r = Graphsheet({"import", "g.png", name});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Only the first line of standard error is compared; the usage lines follow it.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "graphsheet: import needs --size 32 or --size 16 for a new graph file: a sheet does "
              "not say whether sprite32 or sprite16 is to edit its graphs");
    // The empty file stays empty.
    EXPECT_EQ(Read(name), "");
  }
}

// An import that replaces a graph file keeps its previous bytes as NAME.bak,
// replacing an older backup; a new graph file has none.
TEST_F(SheetTest, AReplacedGraphFileKeepsABackup) {
  const std::string first = Header(32) + RandomRecords(32, 2, 15);
  const std::string second = Header(32) + RandomRecords(32, 3, 16);
  Write("one.d32", first);
  Write("two.d32", second);
  Good({"export", "one.d32", "one.png"});
  Good({"export", "two.d32", "two.png"});
  // A new graph file has nothing to back up.
  Good({"import", "one.png", "new.d32", "--size", "32"});
  EXPECT_FALSE(Exists(dir / "new.d32.bak"));
  // Not a valid graph file, but with --size 32 the import still replaces it and keeps its bytes in
  // the backup.
  Write("art.d32", "the old bytes");
  Good({"import", "two.png", "art.d32", "--size", "32"});
  EXPECT_EQ(Read("art.d32"), second);
  EXPECT_EQ(Read("art.d32.bak"), "the old bytes");
  // A second import into the same file: the backup now holds second, and the older backup is gone.
  Good({"import", "one.png", "art.d32", "--size", "32"});
  EXPECT_EQ(Read("art.d32"), first);
  EXPECT_EQ(Read("art.d32.bak"), second);
}

// A backup that cannot be written stops the import before the graph file is
// replaced.
TEST_F(SheetTest, ABackupThatFailsLeavesTheGraphFile) {
  Write("one.d16", RandomRecords(16, 2, 17));
  Good({"export", "one.d16", "one.png"});
  Write("art.d16", "old");
  // A directory standing where the backup goes makes writing the backup fail.
  fs::create_directory(dir / "art.d16.bak");
  RunResult r = Graphsheet({"import", "one.png", "art.d16", "--size", "16"});
  EXPECT_EQ(r.status, 1);
  // The error names the backup, not the graph file.
  EXPECT_EQ(r.err, "graphsheet: cannot write art.d16.bak: file access denied\n");
  EXPECT_EQ(Read("art.d16"), "old");
  // The refused import leaves no temporary file.
  EXPECT_EQ(Names(dir.path()),
            (std::vector<std::string>{"art.d16", "art.d16.bak", "one.d16", "one.png"}));
}

// One case: the graph size, how many graphs, the --columns value and the --scale export uses.
struct Scaled {
  int size, graphs, columns, scale;
  friend void PrintTo(const Scaled& t, std::ostream* os) {
    *os << t.graphs << " graphs of " << t.size << ", " << t.columns << " to a row, scale "
        << t.scale;
  }
};

class GraphsheetScaled : public SheetTest, public ::testing::WithParamInterface<Scaled> {};

// A sheet exported at a whole scale comes back as the same graph file, with
// --scale or without it.
TEST_P(GraphsheetScaled, ComesBackAtItsScale) {
  const auto [size, graphs, columns, scale] = GetParam();
  const std::string s = std::to_string(size), k = std::to_string(scale);
  // Seed graphs × scale; Scaled{16, 5, 2, 3} uses seed 15.
  const std::string file = Header(size) + RandomRecords(size, graphs, unsigned(graphs * scale));
  Write("graphs", file);
  // No --size, so the export reads the size from the file.
  Good({"export", "graphs", "sheet.png", "--columns", std::to_string(columns), "--scale", k});
  // The report mentions the scale only when it is not 1.
  const std::string note = scale == 1 ? "" : " at scale " + k;
  // No --scale, so the import must find it. Scaled{16, 256, 16, 2} is 512x512 pixels, which at
  // scale 1 would be 1024 graphs, too many, but at scale 2 is 256 graphs. Scaled{32, 1, 16, 32} is
  // a 1024x1024 sheet holding one graph.
  RunResult r = Good({"import", "sheet.png", "found", "--size", s});
  EXPECT_EQ(r.out, "graphsheet: " + std::to_string(graphs) + " graph" + (graphs == 1 ? "" : "s") +
                       " of " + s + "x" + s + " from sheet.png" + note + " -> found, " +
                       std::to_string(file.size()) + " bytes\n");
  EXPECT_EQ(Read("found"), file);
  // With --scale given as the export used, the result is the same.
  Good({"import", "sheet.png", "told", "--size", s, "--scale", k});
  EXPECT_EQ(Read("told"), file);
}

// The scale-1 cases check that plain sheets take the same path and get no note.
INSTANTIATE_TEST_SUITE_P(WholeScales, GraphsheetScaled,
                         ::testing::Values(Scaled{32, 17, 16, 4}, Scaled{32, 2, 16, 4},
                                           Scaled{16, 5, 2, 3}, Scaled{16, 256, 16, 2},
                                           Scaled{32, 1, 16, 32}, Scaled{16, 3, 3, 1},
                                           Scaled{32, 256, 7, 1}));

TEST_F(SheetTest, VersionIsTheProjectsOwn) {
  RunResult r = Graphsheet({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("graphsheet ") + PROJECT_VERSION + "\n");
  EXPECT_EQ(r.err, "");
  // Printing the version makes no file.
  EXPECT_TRUE(Names(dir.path()).empty());
}

}  // namespace
}  // namespace ostrovan::testing
