// Moving between graphs, and moving graphs within the store.
#include "sprite/graph_list_ops.h"

#include <gtest/gtest.h>

#include <memory>

#include "sprite/graph_store.h"
#include "sprite/grid_ops.h"
#include "tests/sprite/picture.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

// A picture that tells graph g apart from every other: its number in binary
// along the top row, and one more pixel in row 1.
Picture Tag(int g) {
  // Pixel (0, 1) keeps even Tag(0) non-empty; bit b of g sets pixel (b, 0).
  Picture p{{0, 1}};
  for (int bit = 0; bit < 8; ++bit)
    if (g & (1 << bit)) p.insert({bit, 0});
  return p;
}

struct GraphListOps : ::testing::Test {
  std::unique_ptr<EditorState> ed = std::make_unique<EditorState>();
  // Packing goes through the edit grid, so the grid is saved first and put back afterwards,
  // leaving the editor's picture as it was.
  void Store(int g, const Picture& p) {
    Grid keep = ed->EditGrid;
    ed->EditGrid = GridOf(p);
    PackGraph(*ed, std::uint16_t(g));
    ed->EditGrid = keep;
  }
  // Reading works the same way: unpack into the grid, copy the picture out, restore the grid.
  Picture Stored(int g) {
    Grid keep = ed->EditGrid;
    UnpackGraph(*ed, std::uint16_t(g));
    Picture p = PictureOf(ed->EditGrid);
    ed->EditGrid = keep;
    return p;
  }
  void StoreAllTags() {
    for (int g = 0; g < 256; ++g) Store(g, Tag(g));
  }
  // Moves to g without storing the grid first, so any unstored edit is dropped.
  void Go(int g) {
    ed->CurrentGraph = std::uint16_t(g);
    UnpackGraph(*ed, std::uint16_t(g));
  }
};

TEST_F(GraphListOps, DeleteMovesTheRestDownWithoutStoringTheGrid) {
  StoreAllTags();
  Go(10);
  // 20 % N keeps x inside the grid at both sizes.
  SetCell(*ed, 20 % N, 9);  // an edit that is never stored
  Picture edited = PictureOf(ed->EditGrid);
  DeleteGraph(*ed);
  for (int g = 0; g < 10; ++g) EXPECT_EQ(Stored(g), Tag(g));
  // Each graph above 10 moves down one; graph 10 now holds the former graph 11, which is also what
  // the grid shows.
  for (int g = 10; g < 255; ++g) EXPECT_EQ(Stored(g), Tag(g + 1)) << g;
  EXPECT_TRUE(GraphEmpty(*ed, 255));
  EXPECT_EQ(PictureOf(ed->EditGrid), Tag(11));
  // The deleted graph's picture, unstored edit included, goes to the copy buffer.
  EXPECT_EQ(PictureOf(ed->CopyBuffer), edited);
  EXPECT_EQ(ed->CurrentGraph, 10);
  EXPECT_EQ(ed->CursorX, RowBytes - 1);
  EXPECT_EQ(ed->CursorY, N - 1);
}

TEST_F(GraphListOps, DeleteAtTheLastGraphEmptiesIt) {
  StoreAllTags();
  Go(255);
  DeleteGraph(*ed);
  EXPECT_TRUE(GraphEmpty(*ed, 255));
  EXPECT_EQ(Stored(254), Tag(254));
  EXPECT_TRUE(PictureOf(ed->EditGrid).empty());
  // The copy buffer gets the grid, which held graph 255's picture.
  EXPECT_EQ(PictureOf(ed->CopyBuffer), Tag(255));
}

TEST_F(GraphListOps, InsertStoresTheGridAndMovesTheRestUp) {
  StoreAllTags();
  Go(7);
  SetCell(*ed, 9, 9);
  Picture edited = PictureOf(ed->EditGrid);
  ed->CopyBuffer = GridOf({{1, 1}});
  ed->CursorX = 5;
  // The grid is stored into graph 7 first, then graphs 7 to 254 move up one and graph 255's old
  // picture is lost.
  InsertGraph(*ed);
  for (int g = 0; g < 7; ++g) EXPECT_EQ(Stored(g), Tag(g));
  EXPECT_TRUE(GraphEmpty(*ed, 7));
  EXPECT_EQ(Stored(8), edited);
  for (int g = 9; g < 256; ++g) EXPECT_EQ(Stored(g), Tag(g - 1)) << g;
  EXPECT_TRUE(PictureOf(ed->EditGrid).empty());
  // Insert leaves the copy buffer alone and puts the cursor at the top-left cell.
  EXPECT_EQ(PictureOf(ed->CopyBuffer), (Picture{{1, 1}}));
  EXPECT_EQ(ed->CursorX, 0);
  EXPECT_EQ(ed->CursorY, 0);
  EXPECT_EQ(ed->CurrentGraph, 7);
}

TEST_F(GraphListOps, InsertThenDeleteGivesTheGraphsBack) {
  StoreAllTags();
  Go(40);
  // The grid still holds Tag(40), so insert stores it unchanged and delete removes the new empty
  // graph 40; only graph 255, lost on insert, stays empty.
  InsertGraph(*ed);
  DeleteGraph(*ed);
  for (int g = 0; g < 255; ++g) EXPECT_EQ(Stored(g), Tag(g)) << g;
  EXPECT_TRUE(GraphEmpty(*ed, 255));
}

TEST_F(GraphListOps, InsertAtTheLastGraphLosesIt) {
  StoreAllTags();
  Go(255);
  InsertGraph(*ed);
  EXPECT_TRUE(GraphEmpty(*ed, 255));
  EXPECT_EQ(Stored(254), Tag(254));
}

TEST_F(GraphListOps, NextAndPreviousStopAtTheEndsWithoutStoring) {
  Go(255);
  SetCell(*ed, 1, 1);
  // At graph 255 there is no next graph: nothing moves and the edit stays in the grid unstored.
  NextGraph(*ed);
  EXPECT_EQ(ed->CurrentGraph, 255);
  EXPECT_TRUE(GraphEmpty(*ed, 255));
  EXPECT_EQ(PictureOf(ed->EditGrid), (Picture{{1, 1}}));

  Go(0);
  SetCell(*ed, 2, 2);
  PreviousGraph(*ed);
  EXPECT_EQ(ed->CurrentGraph, 0);
  EXPECT_TRUE(GraphEmpty(*ed, 0));
}

TEST_F(GraphListOps, MovingBetweenGraphsStoresTheGridFirst) {
  Store(4, Tag(4));
  Go(3);
  SetCell(*ed, 3, 3);
  ed->CursorX = 6;
  // Moving stores the grid into graph 3 before showing graph 4; the cursor's column carries across
  // every move, as checked after FirstGraph.
  NextGraph(*ed);
  EXPECT_EQ(ed->CurrentGraph, 4);
  EXPECT_EQ(Stored(3), (Picture{{3, 3}}));
  EXPECT_EQ(PictureOf(ed->EditGrid), Tag(4));
  SetCell(*ed, 5, 5);
  PreviousGraph(*ed);
  EXPECT_EQ(ed->CurrentGraph, 3);
  EXPECT_TRUE(Stored(4).count({5, 5}));
  FirstGraph(*ed);
  EXPECT_EQ(ed->CurrentGraph, 0);
  EXPECT_EQ(ed->CursorX, 6);
}

TEST_F(GraphListOps, FirstGraphAtGraphZeroKeepsThePicture) {
  Go(0);
  ed->EditGrid = GridOf(Asymmetric());
  // At graph 0, FirstGraph still stores the grid into graph 0 and shows the same picture again.
  FirstGraph(*ed);
  EXPECT_EQ(PictureOf(ed->EditGrid), Asymmetric());
  EXPECT_EQ(Stored(0), Asymmetric());
}

}  // namespace
}  // namespace ostrovan::sprite
