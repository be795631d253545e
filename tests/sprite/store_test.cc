// The graph store's plane layout and the moves between store and grid.
#include <gtest/gtest.h>

#include <memory>

#include "sprite/editor_state.h"
#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

// Where a single set cell of graph g must land in the raw store: the byte at
// c * N * 256 + r * 256 + g, with the cell at x = 8c in bit 7.
struct StoreCase {
  int g, x, y;
  int position32, position16;
  int value;
};

const StoreCase StoreCases[] = {
    {0, 0, 0, 0, 0, 0x80},
    {0, 7, 0, 0, 0, 0x01},
    {1, 0, 0, 1, 1, 0x80},
    {255, 0, 0, 255, 255, 0x80},
    {0, 0, 1, 256, 256, 0x80},
    {3, 10, 2, 8192 + 512 + 3, 4096 + 512 + 3, 0x20},
    {200, 15, 15, 8192 + 15 * 256 + 200, 4096 + 15 * 256 + 200, 0x01},
    {7, 31, 31, 3 * 8192 + 31 * 256 + 7, -1, 0x01},
    {255, 24, 31, 3 * 8192 + 31 * 256 + 255, -1, 0x80},
};

TEST(GraphStore, OneCellLandsAtItsPlanePosition) {
  for (const StoreCase& tc : StoreCases) {
    if (tc.x >= N || tc.y >= N) continue;
    SCOPED_TRACE(testing::Message() << "graph " << tc.g << " cell " << tc.x << "," << tc.y);
    auto ed = std::make_unique<EditorState>();
    ed->EditGrid[tc.x * N + tc.y] = 1;  // column first: element [x][y]
    PackGraph(*ed, std::uint16_t(tc.g));
    int expected = N == 32 ? tc.position32 : tc.position16;
    for (int i = 0; i < StoreBytes; ++i)
      ASSERT_EQ(ed->GraphStore[i], i == expected ? tc.value : 0) << "store byte " << i;
  }
}

TEST(GraphStore, SizesFollowTheBuild) {
  EXPECT_EQ(StoreBytes, N == 32 ? 32768 : 8192);
  EXPECT_EQ(PlaneBytes, N == 32 ? 8192 : 4096);
  EXPECT_EQ(GraphBytes, N == 32 ? 128 : 32);
}

TEST(GraphStore, UnpackOverwritesEveryCellAndReadsBitSevenLeftmost) {
  auto ed = std::make_unique<EditorState>();
  ed->EditGrid.fill(1);
  StoreByte(*ed, 9, 4, 0) = 0xA1;  // 1010 0001
  UnpackGraph(*ed, 9);
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      bool set = y == 4 && (x == 0 || x == 2 || x == 7);
      EXPECT_EQ(Cell(ed->EditGrid, x, y), set ? 1 : 0) << x << "," << y;
    }
}

TEST(GraphStore, PackThenUnpackGivesThePictureBack) {
  auto ed = std::make_unique<EditorState>();
  for (int i = 0; i < N * N; ++i) ed->EditGrid[i] = (i * 7 + i / 3) % 5 == 0;
  Grid picture = ed->EditGrid;
  PackGraph(*ed, 123);
  ed->EditGrid.fill(0);
  UnpackGraph(*ed, 123);
  EXPECT_EQ(ed->EditGrid, picture);
  EXPECT_TRUE(GraphEmpty(*ed, 122));
  EXPECT_TRUE(GraphEmpty(*ed, 124));
  EXPECT_FALSE(GraphEmpty(*ed, 123));
}

}  // namespace
}  // namespace ostrovan::sprite
