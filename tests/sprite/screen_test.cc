// Drawing into the frame buffer and the mouse-to-cell mapping.
#include "sprite/screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "tests/sprite/picture.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;
constexpr int W = pc::ScreenWidth;

struct Screen : ::testing::Test {
  std::unique_ptr<EditorState> ed = std::make_unique<EditorState>();
  std::unique_ptr<FrameBuffer> screen = std::make_unique<FrameBuffer>();
  int At(int x, int y) const { return (*screen)[y * W + x]; }
};

TEST_F(Screen, FillBoxIncludesBothCorners) {
  FillBox(*screen, 7, 9, 7, 9, 33);
  for (int i = 0; i < W * pc::ScreenHeight; ++i) ASSERT_EQ((*screen)[i], i == 9 * W + 7 ? 33 : 0);
  FillBox(*screen, 0, 0, 319, 199, 5);
  EXPECT_EQ(At(319, 199), 5);
  ClearScreen(*screen);
  EXPECT_EQ(At(319, 199), 0);
  EXPECT_EQ(At(0, 0), 0);
}

// Each cell a 4x4 block; the pixel column and row at 4N repeat the last
// column's and last row's cells; nothing beyond is touched.
TEST_F(Screen, GridShowsEveryCellAndTheExtraRowAndColumn) {
  Picture p = Asymmetric();
  for (int y = 0; y < N; ++y) p.insert({N - 1, y});  // the last column set...
  p.erase({N - 1, 3});                               // ...but one cell
  ed->EditGrid = GridOf(p);
  screen->fill(99);
  DrawGrid(*ed, *screen);
  for (int py = 0; py < 200; ++py)
    for (int px = 0; px < 320; ++px) {
      int expected = 99;
      if (px <= 4 * N && py <= 4 * N) {
        int cx = std::min(px / 4, N - 1), cy = std::min(py / 4, N - 1);
        expected = p.count({cx, cy}) ? SetColour : ClearColour;
      }
      ASSERT_EQ(At(px, py), expected) << px << "," << py;
    }
}

TEST_F(Screen, EditScreenHasGridPreviewAndCursorOnly) {
  ed->EditGrid = GridOf({{1, 0}});
  ed->CurrentGraph = 2;
  PackGraph(*ed, 2);
  ed->EditGrid = GridOf({{1, 0}, {2, 0}});  // the preview lags behind the grid
  ed->CursorX = std::uint16_t(N - 1);
  ed->CursorY = 1;
  DrawEditScreen(*ed, *screen);
  // cursor block: 5x5 over the cursor's cell, on the extra column too
  for (int y = 4; y <= 8; ++y)
    for (int x = 4 * N - 4; x <= 4 * N; ++x) EXPECT_EQ(At(x, y), CursorColour) << x << "," << y;
  EXPECT_EQ(At(4 * N - 5, 4), ClearColour);
  EXPECT_EQ(At(4 * N - 1, 9), ClearColour);
  // grid: cells (1,0) and (2,0) set
  EXPECT_EQ(At(4, 0), SetColour);
  EXPECT_EQ(At(11, 3), SetColour);
  EXPECT_EQ(At(12, 0), ClearColour);
  // preview at x = 200 shows the stored graph: only (1,0)
  EXPECT_EQ(At(200, 0), ClearColour);
  EXPECT_EQ(At(201, 0), SetColour);
  EXPECT_EQ(At(202, 0), ClearColour);
  EXPECT_EQ(At(200 + N - 1, N - 1), ClearColour);
  EXPECT_EQ(At(200 + N, 0), 0);
  EXPECT_EQ(At(200, N), 0);
  EXPECT_EQ(At(199, 0), 0);
  EXPECT_EQ(At(4 * N + 1, 0), 0);
  EXPECT_EQ(At(0, 4 * N + 1), 0);
}

TEST_F(Screen, GraphIsDrawnBitSevenLeftmost) {
  StoreByte(*ed, 5, 0, 0) = 0x81;
  StoreByte(*ed, 5, N - 1, RowBytes - 1) = 0x40;
  DrawGraph(*ed, *screen, 5, 10, 20);
  EXPECT_EQ(At(10, 20), SetColour);
  EXPECT_EQ(At(11, 20), ClearColour);
  EXPECT_EQ(At(17, 20), SetColour);
  EXPECT_EQ(At(18, 20), ClearColour);
  EXPECT_EQ(At(10 + N - 7, 20 + N - 1), SetColour);
  EXPECT_EQ(At(10 + N - 8, 20 + N - 1), ClearColour);
  EXPECT_EQ(At(10 + N, 20), 0);
}

TEST_F(Screen, MouseEditDrawsTheFourByFourBlockOnly) {
  DrawCursorBlock(*ed, *screen);
  DrawCell(*screen, 0, 0, SetColour);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_EQ(At(4, i), CursorColour);
    EXPECT_EQ(At(i, 4), CursorColour);
  }
  EXPECT_EQ(At(3, 3), SetColour);
}

// A machine that records the screen every time a key is read.
class PageRecorder : public pc::Machine {
 public:
  std::vector<FrameBuffer> pages;
  FrameBuffer frame{};
  void ClearText() override {}
  void WriteText(std::string_view) override {}
  std::string ReadLine(std::size_t) override { return {}; }
  bool KeyPressed() override { return true; }
  std::uint8_t ReadKey() override {
    pages.push_back(frame);
    return 'x';
  }
  void SetGraphicsMode() override {}
  void SetTextMode() override {}
  FrameBuffer& Screen() override { return frame; }
  void ShowMouse() override {}
  void HideMouse() override {}
  pc::MouseState ReadMouse() override { return {}; }
  void WaitForInput() override {}
  bool TakeClose() override { return false; }
  void SetTitle(std::string_view) override {}
};

TEST_F(Screen, AllGraphsViewPagesThroughEveryGraphInOrder) {
  // Each graph's number in its top row, so its place on a page shows.
  for (int g = 0; g < 256; ++g) StoreByte(*ed, g, 0, 0) = std::uint8_t(g);
  auto machine = std::make_unique<PageRecorder>();
  machine->frame.fill(77);
  ShowAllGraphs(*ed, *machine);
  const int columns = N == 32 ? 10 : 20, rows = N == 32 ? 6 : 12;
  const int per_page = columns * rows;
  ASSERT_EQ(machine->pages.size(), N == 32 ? 5u : 2u);
  for (std::size_t page = 0; page < machine->pages.size(); ++page) {
    const FrameBuffer& f = machine->pages[page];
    for (int slot = 0; slot < per_page; ++slot) {
      int g = int(page) * per_page + slot;
      int x0 = (slot % columns) * N, y0 = (slot / columns) * N;
      if (g > 255) {
        EXPECT_EQ(f[y0 * W + x0], 0) << "page " << page << " slot " << slot;
        continue;
      }
      int shown = 0;
      for (int b = 0; b < 8; ++b) shown = shown * 2 + (f[y0 * W + x0 + b] == SetColour);
      EXPECT_EQ(shown, g) << "page " << page << " slot " << slot;
      EXPECT_EQ(f[(y0 + N - 1) * W + x0 + N - 1], ClearColour);
    }
    // below the last row of graphs: background
    for (int x = 0; x < W; ++x) EXPECT_EQ(f[(rows * N) * W + x], 0);
  }
  if (N == 32) {
    // last page: 16 graphs in two rows of 10 and 6
    const FrameBuffer& last = machine->pages.back();
    EXPECT_EQ(last[63 * W + 5 * 32 + 31], ClearColour);
    EXPECT_EQ(last[63 * W + 6 * 32 + 31], 0);
    EXPECT_EQ(last[64 * W], 0);
  }
  for (std::uint8_t b : machine->frame) ASSERT_EQ(b, 0);
}

}  // namespace
}  // namespace ostrovan::sprite
