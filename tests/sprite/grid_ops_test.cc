// Editing operations on the grid: the pixel mappings and the cursor moves.
#include "sprite/grid_ops.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/sprite/picture.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

struct GridOps : ::testing::Test {
  std::unique_ptr<EditorState> ed = std::make_unique<EditorState>();
};

// Maps each pixel through f; every pixel that falls off lands on the one pair {-1, -1}, which the
// caller erases afterwards.
Picture Mapped(const Picture& p, const std::function<std::pair<int, int>(int, int)>& f) {
  Picture out;
  for (auto [x, y] : p) out.insert(f(x, y));
  return out;
}

struct MoveCase {
  const char* name;
  std::function<void(EditorState&)> op;
  // Where the pixel at (x, y) goes; {-1, -1} when it falls off the grid.
  std::function<std::pair<int, int>(int, int)> to;
  // True for the turns and flips, which put the cursor on the last cell; shifts leave it where it
  // was.
  bool cursor_to_last_cell;
};

std::pair<int, int> Inside(int x, int y) {
  if (x < 0 || y < 0 || x >= N || y >= N) return {-1, -1};
  return {x, y};
}

// ShiftGrid moves pixels against the step it is given: (0, 1) moves every pixel up one row, (-1,
// 0) right one column.
const MoveCase Moves[] = {
    {"rotate a quarter turn counter-clockwise", RotateGrid,
     [](int x, int y) { return std::pair(y, N - 1 - x); }, true},
    {"mirror left to right", MirrorLeftRight, [](int x, int y) { return std::pair(N - 1 - x, y); },
     true},
    {"mirror top to bottom", MirrorTopBottom, [](int x, int y) { return std::pair(x, N - 1 - y); },
     true},
    {"key 2: up", [](EditorState& e) { ShiftGrid(e, 0, 1); },
     [](int x, int y) { return Inside(x, y - 1); }, false},
    {"key 8: down", [](EditorState& e) { ShiftGrid(e, 0, -1); },
     [](int x, int y) { return Inside(x, y + 1); }, false},
    {"key 4: right", [](EditorState& e) { ShiftGrid(e, -1, 0); },
     [](int x, int y) { return Inside(x + 1, y); }, false},
    {"key 6: left", [](EditorState& e) { ShiftGrid(e, 1, 0); },
     [](int x, int y) { return Inside(x - 1, y); }, false},
};

TEST_F(GridOps, EveryMoveMapsPixelsAndSavesTheOldPictureForPaste) {
  Picture edges = Asymmetric();
  // With a full bottom row and pixels on the top corners and left edge, every shift drops some
  // pixels off the grid.
  for (int i = 0; i < N; ++i) edges.insert({i, N - 1});  // a full bottom row
  for (const MoveCase& tc : Moves) {
    SCOPED_TRACE(tc.name);
    ed->EditGrid = GridOf(edges);
    ed->CursorX = 3;
    ed->CursorY = 4;
    tc.op(*ed);
    Picture expected = Mapped(edges, tc.to);
    expected.erase({-1, -1});
    EXPECT_EQ(PictureOf(ed->EditGrid), expected);
    // The copy buffer holds the picture from before the move, so paste undoes it, pixels lost off
    // the edge included.
    EXPECT_EQ(PictureOf(ed->CopyBuffer), edges);
    if (tc.cursor_to_last_cell) {
      EXPECT_EQ(ed->CursorX, N - 1);
      EXPECT_EQ(ed->CursorY, N - 1);
    } else {
      EXPECT_EQ(ed->CursorX, 3);
      EXPECT_EQ(ed->CursorY, 4);
    }
    PasteFromBuffer(*ed);
    EXPECT_EQ(PictureOf(ed->EditGrid), edges);
  }
}

TEST_F(GridOps, RotationMovesTheCornersAsSeenOnScreen) {
  // top-left -> bottom-left, top-right -> top-left
  ed->EditGrid = GridOf({{0, 0}});
  // By the mapping (x, y) to (y, N-1-x), (0, 0) goes to (0, N-1) and (N-1, 0) goes to (0, 0).
  RotateGrid(*ed);
  EXPECT_EQ(PictureOf(ed->EditGrid), (Picture{{0, N - 1}}));
  ed->EditGrid = GridOf({{N - 1, 0}});
  RotateGrid(*ed);
  EXPECT_EQ(PictureOf(ed->EditGrid), (Picture{{0, 0}}));
}

TEST_F(GridOps, RepeatedTurnsAndFlipsGiveThePictureBack) {
  struct {
    void (*op)(EditorState&);
    int times;
  } cases[] = {{RotateGrid, 4}, {MirrorLeftRight, 2}, {MirrorTopBottom, 2}};
  for (auto tc : cases) {
    ed->EditGrid = GridOf(Asymmetric());
    // Four quarter turns, or two of either flip, must give back the starting picture.
    for (int i = 0; i < tc.times; ++i) tc.op(*ed);
    EXPECT_EQ(PictureOf(ed->EditGrid), Asymmetric());
  }
}

TEST_F(GridOps, ShiftDownDropsTheBottomRowForGood) {
  Picture bottom;
  for (int x = 0; x < N; x += 3) bottom.insert({x, N - 1});
  ed->EditGrid = GridOf(bottom);
  ShiftGrid(*ed, 0, -1);
  EXPECT_TRUE(PictureOf(ed->EditGrid).empty());
  // Shifting back up finds nothing: the bottom row's pixels were discarded, not wrapped round to
  // the top.
  ShiftGrid(*ed, 0, 1);
  EXPECT_TRUE(PictureOf(ed->EditGrid).empty());
}

TEST_F(GridOps, TogglesInvertExactlyTheCursorsRowOrColumn) {
  ed->EditGrid = GridOf(Asymmetric());
  ed->CursorX = 2;
  ed->CursorY = 0;
  // The cursor is on row 0, so only row 0 flips: its four set pixels clear and all its other cells
  // set.
  ToggleRow(*ed);
  Picture expected;
  for (int x = 0; x < N; ++x) expected.insert({x, 0});
  for (auto p : Asymmetric()) {
    if (p.second == 0)
      expected.erase(p);
    else
      expected.insert(p);
  }
  EXPECT_EQ(PictureOf(ed->EditGrid), expected);
  ToggleRow(*ed);
  EXPECT_EQ(PictureOf(ed->EditGrid), Asymmetric());

  // The cursor's column is 2; its one set pixel (2, 0) clears and rows 1 to N-1 of that column
  // set.
  ToggleColumn(*ed);
  Picture column = Asymmetric();
  column.erase({2, 0});
  for (int y = 1; y < N; ++y) column.insert({2, y});
  EXPECT_EQ(PictureOf(ed->EditGrid), column);
  ToggleColumn(*ed);
  EXPECT_EQ(PictureOf(ed->EditGrid), Asymmetric());
  // Toggling a row or column leaves the cursor where it was.
  EXPECT_EQ(ed->CursorX, 2);
  EXPECT_EQ(ed->CursorY, 0);
}

TEST_F(GridOps, CellsOnlyEverHoldZeroOrOne) {
  // Setting twice still gives 1 and clearing twice gives 0: each call sets the cell to a value
  // rather than counting up or down.
  SetCell(*ed, 4, 5);
  SetCell(*ed, 4, 5);
  EXPECT_EQ(Cell(ed->EditGrid, 4, 5), 1);
  ClearCell(*ed, 4, 5);
  ClearCell(*ed, 4, 5);
  EXPECT_EQ(Cell(ed->EditGrid, 4, 5), 0);
}

}  // namespace
}  // namespace ostrovan::sprite
