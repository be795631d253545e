// Which editor a graph file is for: a file that only the other size's save
// could have written is named as that size's; every other file is this
// size's to read as the load reads it.
#include "graph/file_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrovan::graph_layout {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A file of `header` zero bytes and then `records` records of `record_bytes`
// bytes, each with one pixel set.
Bytes Saved(int header, int records, int record_bytes) {
  Bytes file(std::size_t(header + records * record_bytes));
  for (int r = 0; r < records; ++r) file[std::size_t(header + r * record_bytes)] = 0x80;
  return file;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(GraphFileCheck, EachSizeKnowsTheOthersSaves) {
  struct Case {
    const char* what;
    Bytes file;
    int for32;  // OtherSizeOf with the 32x32 layout
    int for16;
  };
  const Case cases[] = {
      {"nothing at all: an empty sprite16 file", {}, 0, 0},
      {"a bare sprite32 header", Bytes(128), 0, 0},
      {"a sprite32 save of 3 graphs", Saved(128, 3, 128), 0, 32},
      {"a sprite32 save of all 256 graphs", Saved(128, 256, 128), 0, 32},
      {"a sprite16 save of 4 graphs (one sprite32 header long)", Saved(0, 4, 32), 16, 0},
      {"a sprite16 save of 16 graphs", Saved(0, 16, 32), 16, 0},
      {"a sprite16 save of all 256 graphs", Saved(0, 256, 32), 16, 0},
      {"a sprite32 file cut inside a record", Concat(Saved(128, 2, 128), Bytes{1, 2}), 0, 0},
      {"a sprite16 file cut inside a record", Concat(Saved(0, 2, 32), Bytes{1}), 0, 0},
      {"a sprite32 file with an empty record inside", Concat(Saved(128, 1, 128), Bytes(128, 0)), 0,
       0},
      {"a sprite32 file of 257 records", Saved(128, 257, 128), 0, 0},
      {"bytes that are neither", Bytes{'n', 'o', 't', 'h', 'i', 'n', 'g'}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OtherSizeOf(LayoutFor(32), c.file), c.for32) << c.what;
    EXPECT_EQ(OtherSizeOf(LayoutFor(16), c.file), c.for16) << c.what;
  }
}

TEST(GraphFileCheck, TheProblemNamesTheFileAndTheSizeItIsFor) {
  EXPECT_EQ(GraphFileProblem(LayoutFor(16), Saved(128, 3, 128), "EDIT.D16"),
            "EDIT.D16 is a graph file for sprite32, not for sprite16.");
  EXPECT_EQ(GraphFileProblem(LayoutFor(32), Saved(0, 16, 32), "hero"),
            "hero is a graph file for sprite16, not for sprite32.");
  EXPECT_EQ(GraphFileProblem(LayoutFor(32), Saved(128, 3, 128), "EDIT.D32"), "");
}

}  // namespace
}  // namespace ostrovan::graph_layout
