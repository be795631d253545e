// The graph file: its layout, loading files of any shape, and saves that fail
// without losing the old file.
#include "sprite/graph_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "common/disk.h"
#include "graph/file_check.h"
#include "sprite/graph_store.h"
#include "tests/sprite/picture.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan::sprite {
namespace {

namespace fs = std::filesystem;
using ostrovan::testing::ReadFile;
using ostrovan::testing::TempDir;
using ostrovan::testing::WriteFile;

// N is the graph's side in pixels; the expected sizes below are worked for both 32 and 16.
constexpr int N = GraphSize;
// The header is all zero bytes: 128 of them when N is 32 and none when N is 16, as the first test
// checks.
const std::string Header(HeaderLength, '\0');

struct GraphFile : ::testing::Test {
  TempDir dir;
  std::unique_ptr<EditorState> ed = std::make_unique<EditorState>();
  std::string Path(const std::string& name) { return (dir / name).string(); }
  // Packs picture p into graph g by way of the edit grid, so the grid is left holding p
  // afterwards.
  void Store(int g, const Picture& p) {
    ed->EditGrid = GridOf(p);
    PackGraph(*ed, std::uint16_t(g));
  }
  // Loads into a fresh state, so nothing held in ed can show up among the loaded graphs.
  std::unique_ptr<EditorState> Load(const std::string& name) {
    auto loaded = std::make_unique<EditorState>();
    LoadGraphFile(HostDisk(), *loaded, Path(name));
    return loaded;
  }
};

// Every tag sets the corner (N-1, N-1), so no tagged graph is empty, and the pixels (g % N, 0) and
// (0, 1 + g / N) tell graphs apart.
Picture Tag(int g) {
  return {{g % N, 0}, {0, 1 + g / N}, {N - 1, N - 1}};
}

TEST_F(GraphFile, HeaderAloneWhenGraphZeroIsEmpty) {
  Store(1, Tag(1));
  Store(255, Tag(255));
  // Graph 0 is empty, so the save stops before it: graphs 1 and 255 are not written and the file
  // is the header alone.
  ASSERT_EQ(SaveGraphFile(HostDisk(), *ed, Path("g")), 0);
  EXPECT_EQ(ReadFile(dir / "g"), Header);
  EXPECT_EQ(Header.size(), N == 32 ? 128u : 0u);
  auto loaded = Load("g");
  // Loading the header-only file gives 256 empty graphs, so graphs 1 and 255 are gone for good.
  for (int g = 0; g < 256; ++g) EXPECT_TRUE(GraphEmpty(*loaded, g));
}

TEST_F(GraphFile, SaveStopsAtTheFirstEmptyGraph) {
  std::string expected = Header;
  for (int g = 0; g < 5; ++g) {
    Store(g, Tag(g));
    expected += RecordOf(Tag(g));
  }
  // Graph 5 stays empty, so graph 6, stored past the gap, must not reach the file.
  Store(6, Tag(6));
  ASSERT_EQ(SaveGraphFile(HostDisk(), *ed, Path("g")), 0);
  EXPECT_EQ(ReadFile(dir / "g"), expected);
  // Header plus five records: 128 + 5 * 128 = 768 bytes at N = 32, and 0 + 5 * 32 = 160 at N = 16.
  EXPECT_EQ(expected.size(), N == 32 ? 768u : 160u);
  auto loaded = Load("g");
  for (int g = 0; g < 5; ++g)
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < RowBytes; ++c)
        EXPECT_EQ(StoreByte(*loaded, g, r, c), StoreByte(*ed, g, r, c));
  EXPECT_TRUE(GraphEmpty(*loaded, 6));
  EXPECT_FALSE(GraphEmpty(*loaded, 4));
}

TEST_F(GraphFile, AllGraphsInUseAreAllSavedAndLoadBackTheSame) {
  for (int g = 0; g < 256; ++g) Store(g, Tag(g));
  // A byte of 0x1A is an end-of-file mark only in text files.
  StoreByte(*ed, 17, 0, 0) = 0x1A;
  ASSERT_EQ(SaveGraphFile(HostDisk(), *ed, Path("g")), 0);
  std::string bytes = ReadFile(dir / "g");
  // Header plus 256 records: 128 + 256 * 128 = 32896 bytes at N = 32, and 256 * 32 = 8192 at N =
  // 16.
  EXPECT_EQ(bytes.size(), N == 32 ? 32896u : 8192u);
  // Graph 17's first byte sits right after the header and 17 whole records.
  EXPECT_EQ(bytes[HeaderLength + 17 * GraphBytes], '\x1A');
  auto loaded = Load("g");
  EXPECT_EQ(loaded->GraphStore, ed->GraphStore);
  // Saving what was loaded must give the very same bytes, so a full store survives save, load and
  // save again.
  ASSERT_EQ(SaveGraphFile(HostDisk(), *loaded, Path("again")), 0);
  EXPECT_EQ(ReadFile(dir / "again"), bytes);
}

// Whatever a file holds and however long it is, loading takes its bytes
// record by record, at most 256 records, missing bytes of the last one 0.
TEST_F(GraphFile, AnyFileLoadsByteForByte) {
  // A fixed seed writes the same bytes on every run, so a failure repeats.
  std::mt19937 random(42);
  // Lengths on each side of the header's end, the first record's end and the largest file; from
  // longer files only what lies past graph 255 may be lost.
  const int lengths[] = {0,
                         1,
                         HeaderLength - 1,
                         HeaderLength,
                         HeaderLength + 1,
                         HeaderLength + GraphBytes - 1,
                         HeaderLength + GraphBytes,
                         HeaderLength + 3 * GraphBytes + 5,
                         MaxGraphFileLength - 1,
                         MaxGraphFileLength,
                         MaxGraphFileLength + 1,
                         MaxGraphFileLength + 4 * GraphBytes + 9};
  for (int length : lengths) {
    // At N = 16 the header is 0 bytes, so HeaderLength - 1 is -1 and that length is skipped.
    if (length < 0) continue;
    SCOPED_TRACE(length);
    std::string bytes(std::size_t(length), '\0');
    for (char& b : bytes) b = char(random());
    WriteFile(dir / "any", bytes);
    auto loaded = Load("any");
    for (int g = 0; g < 256; ++g)
      for (int r = 0; r < N; ++r)
        for (int c = 0; c < RowBytes; ++c) {
          // The byte's offset in the file; at N = 32 (RowBytes 4, GraphBytes 128), graph 1, row 2,
          // column 3 is at 128 + 128 + 8 + 3 = 267.
          std::size_t at = std::size_t(HeaderLength + g * GraphBytes + r * RowBytes + c);
          // A byte past the file's end must load as 0; bytes beyond graph 255 are never compared.
          std::uint8_t expected = at < bytes.size() ? std::uint8_t(bytes[at]) : 0;
          ASSERT_EQ(StoreByte(*loaded, g, r, c), expected) << "graph " << g << " row " << r;
        }
  }
}

TEST_F(GraphFile, SaveReplacesAFileNamedInAnotherCase) {
  WriteFile(dir / "GRAPH.D32", "old bytes");
  Store(0, Tag(0));
  // The name differs from the file on disk only in case; the save must overwrite that existing
  // upper-case file.
  ASSERT_EQ(SaveGraphFile(HostDisk(), *ed, Path("graph.d32")), 0);
  EXPECT_EQ(ReadFile(dir / "GRAPH.D32"), Header + RecordOf(Tag(0)));
  // On a case-insensitive file system both names are one file; elsewhere no second, lower-case
  // file may appear.
  EXPECT_FALSE(fs::exists(dir / "graph.d32") &&
               !fs::equivalent(dir / "graph.d32", dir / "GRAPH.D32"));
}

TEST_F(GraphFile, SaveKeepsTheFilesPermissionsAndLinks) {
  WriteFile(dir / "target", "old");
  fs::permissions(dir / "target", fs::perms(0640));
  fs::create_symlink("target", dir / "link");
  Store(0, Tag(0));
  // Saving through a symbolic link must write into its target, keeping the link a link and the
  // target's 0640 mode.
  ASSERT_EQ(SaveGraphFile(HostDisk(), *ed, Path("link")), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(ReadFile(dir / "target"), Header + RecordOf(Tag(0)));
  // Masking with perms::all compares only the read, write and execute bits.
  EXPECT_EQ(fs::status(dir / "target").permissions() & fs::perms::all, fs::perms(0640));
}

struct FailCase {
  const char* name;
  std::function<std::string(const TempDir&)> prepare;  // gives the name to save to
  // The code SaveGraphFile must return for this case.
  int error;
};

const FailCase Failures[] = {
    {"read-only file",
     [](const TempDir& d) {
       WriteFile(d / "ro.d32", "keep me");
       // The file becomes read-only, so the save cannot write it and its old bytes must stay.
       ostrovan::testing::MakeReadOnly(d / "ro.d32");
       return (d / "ro.d32").string();
     },
     5},
    {"missing directory", [](const TempDir& d) { return (d / "nowhere" / "x.d32").string(); }, 3},
    {"a directory of that name",
     [](const TempDir& d) {
       // The name given to the save is an existing directory.
       fs::create_directory(d / "sub");
       return (d / "sub").string();
     },
     5},
};

TEST_F(GraphFile, FailedSavesReportTheErrorAndLeaveTheDirectoryAsItWas) {
  Store(0, Tag(0));
  for (const FailCase& tc : Failures) {
    SCOPED_TRACE(tc.name);
    std::string name = tc.prepare(dir);
    // Listing the directory before and after catches any temporary or partial file a failed save
    // leaves.
    std::vector<fs::path> before;
    for (auto& e : fs::directory_iterator(dir.path())) before.push_back(e.path());
    EXPECT_EQ(SaveGraphFile(HostDisk(), *ed, name), tc.error);
    std::vector<fs::path> after;
    for (auto& e : fs::directory_iterator(dir.path())) after.push_back(e.path());
    // directory_iterator gives no set order, so both lists are sorted before they are compared.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
  }
  // After every case the read-only file still holds its old bytes.
  EXPECT_EQ(ReadFile(dir / "ro.d32"), "keep me");
}

// A disk that fails under the save: the old file stays as it was and no new
// one is left beside it.
TEST_F(GraphFile, ASaveOnAFailingDiskKeepsTheOldFile) {
  Store(0, Tag(0));
  Store(1, Tag(1));
  // Each case puts one fault on a fresh in-memory disk; free space or a file-size limit of one
  // record is less than the header plus the two stored records, and 101 is the code the editor
  // reports as a disk write error.
  struct Case {
    const char* what;
    std::function<void(ostrovan::testing::VirtualDisk&)> fault;
    int error;
  } cases[] = {
      {"full", [](auto& d) { d.SetFreeSpace(GraphBytes); }, 101},
      {"file-size limit", [](auto& d) { d.SetFileSizeLimit(GraphBytes); }, 101},
      {"write-protected", [](auto& d) { d.FailWrite(1, 150); }, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ostrovan::testing::VirtualDisk disk;
    disk.AddFile("g.d32", "old bytes");
    c.fault(disk);
    // The save names "G.D32" while the disk holds "g.d32", so the name is matched without regard
    // to case and no second file may appear.
    EXPECT_EQ(SaveGraphFile(disk, *ed, "G.D32"), c.error);
    EXPECT_EQ(disk.File("g.d32"), "old bytes");
    // Only the old name remains: nothing temporary or half-written is left.
    EXPECT_EQ(disk.Names(), std::vector<std::string>{"g.d32"});
  }
}

// The pictures as the user sees them save without the grid being packed and
// without anything in the editor changing: the page saves them that way.
TEST_F(GraphFile, PicturesSaveFromTheStoreAndTheGrid) {
  Store(0, Tag(0));
  Store(1, Tag(1));
  ed->CurrentGraph = 1;
  ed->EditGrid = GridOf(Tag(7));  // drawn on graph 1, not packed yet
  const sprite::Store before = ed->GraphStore;
  // The file must show the unpacked grid in graph 1's place while the store itself is not written.
  ASSERT_EQ(SaveGraphFile(HostDisk(), PictureRecords(*ed), Path("pictures")), 0);
  EXPECT_EQ(ed->GraphStore, before);
  // Graph 1's record comes from the grid's Tag(7), not from the stored Tag(1).
  EXPECT_EQ(ReadFile(dir / "pictures"), Header + RecordOf(Tag(0)) + RecordOf(Tag(7)));
  PackGraph(*ed, 1);
  ASSERT_EQ(SaveGraphFile(HostDisk(), *ed, Path("packed")), 0);
  // Once the grid is packed, the ordinary save writes the same bytes as the picture save.
  EXPECT_EQ(ReadFile(dir / "packed"), ReadFile(dir / "pictures"));
}

// The page refuses a file that only the other size's save could have
// written; the desktop, where the user chose the program, still reads every
// such file record by record, as it reads any file.
TEST_F(GraphFile, TheDesktopReadsTheFilesThePageNamesAsTheOtherSizes) {
  const int other = N == 32 ? 16 : 32;
  const graph_layout::Layout theirs = graph_layout::LayoutFor(other);
  // Builds a file in the other size's layout with six records, each starting with 0x80 | g so that
  // none is empty.
  std::string file(std::size_t(theirs.HeaderLength), '\0');
  for (int g = 0; g < 6; ++g) {
    std::string record(std::size_t(theirs.RecordBytes), '\0');
    record[0] = char(0x80 | g);
    file += record;
  }
  const std::vector<std::uint8_t> bytes(file.begin(), file.end());
  // The layout check names the other size, so this is a file the page would refuse.
  ASSERT_EQ(graph_layout::OtherSizeOf(FileLayout, bytes), other);
  WriteFile(dir / "other", file);
  auto loaded = Load("other");
  // Bytes are read with this size's own offsets: at N = 32 the other file is 6 * 32 = 192 bytes,
  // the 128-byte header skips its first four records, graph 0 gets the last two and everything
  // after is 0.
  const std::size_t from = std::size_t(HeaderLength);
  for (int g = 0; g < 256; ++g)
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < RowBytes; ++c) {
        std::size_t at = from + std::size_t(g * GraphBytes + r * RowBytes + c);
        ASSERT_EQ(StoreByte(*loaded, g, r, c), at < file.size() ? std::uint8_t(file[at]) : 0);
      }
}

}  // namespace
}  // namespace ostrovan::sprite
