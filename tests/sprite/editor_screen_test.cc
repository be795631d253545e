// The editing screen, mouse painting, the help screen and the all-graphs
// view, seen through the script machine's shots.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void ExpectBlock(const Shot& shot, int x1, int y1, int x2, int y2, int colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) ASSERT_EQ(shot(x, y), colour) << "pixel " << x << "," << y;
}

TEST(EditorScreen, LeftButtonPaintsUnderThePointerAndThePreviewLags) {
  EditorRun run;
  // Each press is a stroke of its own (a drag would paint the cells between).
  auto result = run.Run({"line",
                         "mouse 0 0 1",
                         "mouse 0 0 0",  // cell (0,0), under the cursor
                         "mouse 16 0 1",
                         "mouse 17 5 1",
                         "mouse 23 7 1",
                         "mouse 23 7 0",  // (2,0), (2,1), (2,1)
                         "mouse " + std::to_string(8 * N) + " 0 1",
                         "mouse 0 0 0",                              // right of the mouse area
                         "mouse 0 " + std::to_string(4 * N) + " 1",  // below it
                         "mouse 40 0 4",
                         "mouse 40 0 3",
                         "mouse 40 0 0",  // middle, both, none
                         "shot painted.pgm",
                         "mouse 16 0 2",  // right button clears (2,0)
                         "shot erased.pgm",
                         "mouse 48 0 1",  // seen although a key follows
                         "key S",
                         "shot saved.pgm",
                         "key Esc",
                         "key N"});
  ASSERT_EQ(result.status, 0) << result.err;
  Shot painted(run.File("painted.pgm"));
  ASSERT_TRUE(painted.Valid());
  ExpectBlock(painted, 0, 0, 3, 3, 75);
  // the cursor block's right and lower edge stays until the next redraw
  ExpectBlock(painted, 4, 0, 4, 4, 6);
  ExpectBlock(painted, 0, 4, 4, 4, 6);
  ExpectBlock(painted, 8, 0, 11, 7, 75);
  ExpectBlock(painted, 20, 0, 23, 3, 18);  // cell (5,0): middle and both buttons did nothing
  ExpectBlock(painted, 200, 0, 200 + N - 1, N - 1, 18);  // the store is not yet updated
  ExpectBlock(painted, 4 * N, 0, 4 * N, 4 * N, 18);
  Shot erased(run.File("erased.pgm"));
  ExpectBlock(erased, 8, 0, 11, 3, 18);
  ExpectBlock(erased, 8, 4, 11, 7, 75);
  Shot saved(run.File("saved.pgm"));
  EXPECT_EQ(saved(200, 0), 75);  // after S the preview shows the stored graph
  EXPECT_EQ(saved(202, 1), 75);
  EXPECT_EQ(saved(206, 0), 75);
  EXPECT_EQ(saved(205, 0), 18);
  EXPECT_EQ(saved(202, 0), 18);
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}, {2, 1}, {6, 0}}}));
}

// A key ends the stroke even while the button stays down: the next reading
// paints only the cell under the pointer, not a line from where the pointer
// was before the key.
TEST(EditorScreen, AKeyEndsTheStrokeUnderAHeldButton) {
  EditorRun run;
  auto result = run.Run({"line", "mouse 0 0 1", "key Right", "mouse 80 8 1", "mouse 80 8 0",
                         "key S", "key Esc", "key N"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}, {10, 2}}}));
}

TEST(EditorScreen, ButtonsOnlyChangeCellsThatNeedIt) {
  // Over a cell that already shows what the button would make, nothing is
  // drawn: the keyboard cursor's block over it stays.
  EditorRun run;
  auto result =
      run.Run({"line", "key Space", "mouse 0 0 1", "shot set.pgm", "key Right", "mouse 8 0 2",
               "shot clear.pgm", "mouse 0 0 2", "shot erased.pgm", "key Esc", "key N"});
  ASSERT_EQ(result.status, 0) << result.err;
  Shot set(run.File("set.pgm"));
  ExpectBlock(set, 0, 0, 4, 4, 6);
  Shot clear(run.File("clear.pgm"));
  ExpectBlock(clear, 4, 0, 8, 4, 6);
  ExpectBlock(clear, 0, 0, 3, 3, 75);
  Shot erased(run.File("erased.pgm"));
  ExpectBlock(erased, 0, 0, 3, 3, 18);
  ExpectBlock(erased, 4, 0, 8, 4, 6);
}

TEST(EditorScreen, EditingScreenAfterEachKey) {
  EditorRun run;
  run.Put("g.d32", GraphFileOf({{{1, 0}, {N - 1, N - 1}}}));
  auto result =
      run.Run({"line", "shot start.pgm", "key Right", "shot right.pgm", "key Esc", "key N"});
  ASSERT_EQ(result.status, 0) << result.err;
  Shot start(run.File("start.pgm"));
  ASSERT_TRUE(start.Valid());
  ExpectBlock(start, 0, 0, 4, 4, 6);
  ExpectBlock(start, 5, 0, 7, 3, 75);
  ExpectBlock(start, 4 * N - 4, 4 * N - 4, 4 * N, 4 * N, 75);  // with the extra row and column
  EXPECT_EQ(start(4 * N + 1, 4 * N), 0);
  EXPECT_EQ(start(4 * N, 4 * N + 1), 0);
  EXPECT_EQ(start(201, 0), 75);
  EXPECT_EQ(start(200 + N - 1, N - 1), 75);
  EXPECT_EQ(start(200, 0), 18);
  int drawn = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) drawn += start(x, y) != 0;
  EXPECT_EQ(drawn, (4 * N + 1) * (4 * N + 1) + N * N);
  Shot right(run.File("right.pgm"));
  ExpectBlock(right, 4, 0, 8, 4, 6);
  ExpectBlock(right, 0, 0, 3, 3, 18);
}

TEST(EditorScreen, HelpScreenShowsTheLastMouseRead) {
  const std::vector<std::string> Help = {"S Save",
                                         "R Rotate",
                                         "L Mirror Vertical",
                                         "M Mirror Horizontal",
                                         "0 Start",
                                         "+ / - Change Graph No",
                                         "Copy Paste Delete Inser",
                                         "SPACE Put on, W put Off",
                                         "Horizontal, Vertical xor line.",
                                         "F1 Help, F2 all graphs"};
  struct {
    std::vector<std::string> mouse;
    std::string line;
  } cases[] = {{{}, "Mouse : 0 0 0"},
               {{"mouse 600 190 2", "mouse 639 199 6"}, "Mouse : 639 199 6"}};
  for (auto& tc : cases) {
    EditorRun run;
    std::vector<std::string> script = {"line"};
    script.insert(script.end(), tc.mouse.begin(), tc.mouse.end());
    script.insert(script.end(),
                  {"key F1", "shot help.txt", "line", "shot back.pgm", "key Esc", "key N"});
    auto result = run.Run(script);
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> expected = Help;
    expected.push_back(tc.line);
    expected.push_back("Press RETURN to continue");
    std::string text;
    for (auto& l : expected) text += l + "\n";
    EXPECT_NE(result.out.find(text + "\n"), std::string::npos) << result.out;
    std::string shot_text = text;
    for (std::size_t i = expected.size(); i < 25; ++i) shot_text += "\n";
    EXPECT_EQ(run.File("help.txt"), shot_text);
    Shot back(run.File("back.pgm"));
    ASSERT_TRUE(back.Valid());
    EXPECT_EQ(back(0, 0), 6);
  }
}

// Graph g shows its number in the top row, bit 7 leftmost, and its last
// pixel set so that graph 0 is not empty.
std::vector<Picture> NumberedGraphs() {
  std::vector<Picture> graphs;
  for (int g = 0; g < 256; ++g) {
    Picture p{{N - 1, N - 1}};
    for (int bit = 0; bit < 8; ++bit)
      if (g & (0x80 >> bit)) p.insert({bit, 0});
    graphs.push_back(p);
  }
  return graphs;
}

int NumberAt(const Shot& shot, int x0, int y0) {
  int n = 0;
  for (int b = 0; b < 8; ++b) n = n * 2 + (shot(x0 + b, y0) == 75);
  return n;
}

TEST(EditorScreen, AllGraphsViewShowsPagesOfGraphsEdgeToEdge) {
  EditorRun run;
  run.Put("g.d32", GraphFileOf(NumberedGraphs()));
  const int columns = N == 32 ? 10 : 20, rows = N == 32 ? 6 : 12, pages = N == 32 ? 5 : 2;
  std::vector<std::string> script = {"line", "key F2"};
  for (int p = 0; p < pages; ++p) {
    script.push_back("shot page" + std::to_string(p) + ".pgm");
    script.push_back("key x");
  }
  script.insert(script.end(), {"shot after.pgm", "key Esc", "key N"});
  auto result = run.Run(script);
  ASSERT_EQ(result.status, 0) << result.err;
  for (int p = 0; p < pages; ++p) {
    SCOPED_TRACE(p);
    Shot page(run.File("page" + std::to_string(p) + ".pgm"));
    ASSERT_TRUE(page.Valid());
    for (int slot = 0; slot < columns * rows; ++slot) {
      int g = p * columns * rows + slot;
      int x0 = slot % columns * N, y0 = slot / columns * N;
      if (g < 256) {
        EXPECT_EQ(NumberAt(page, x0, y0), g);
        EXPECT_EQ(page(x0 + N - 1, y0 + N - 1), 75);
        EXPECT_EQ(page(x0 + N - 2, y0 + N - 1), 18);
      } else {
        EXPECT_EQ(page(x0, y0), 0);
        EXPECT_EQ(page(x0 + N - 1, y0 + N - 1), 0);
      }
    }
    for (int x = 0; x < 320; ++x) EXPECT_EQ(page(x, rows * N), 0);
  }
  Shot after(run.File("after.pgm"));
  EXPECT_EQ(after(0, 0), 6);
  EXPECT_EQ(after(4 * N + 2, 0), 0);
  EXPECT_EQ(after(200, 0), 18);
}

TEST(EditorScreen, ShotInTextModeIsTwentyFiveLines) {
  EditorRun run;
  auto result =
      run.Run({"shot dialog.txt", "line", "key Esc", "shot prompt.txt", "key N", "shot end.txt"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> dialog = Lines(run.File("dialog.txt"));
  ASSERT_EQ(dialog.size(), 25u);
  EXPECT_EQ(dialog[0], "Quillet :");
  EXPECT_EQ(dialog[1], "Enter File Name:");  // the prompt's trailing blank dropped
  EXPECT_EQ(dialog[2], "You typed: g.d32");
  EXPECT_EQ(dialog[5], "Press ENTER to start");
  EXPECT_EQ(dialog[6], "");
  std::string prompt = "Save ? (Yes / No / Cancel)\n" + std::string(24, '\n');
  EXPECT_EQ(run.File("prompt.txt"), prompt);
  // a shot after the last key shows the screen the program ends with
  EXPECT_EQ(run.File("end.txt"), prompt);
}

}  // namespace
}  // namespace ostrovan::sprite
