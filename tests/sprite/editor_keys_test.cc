// Every key of both key tables, run through the built editor: the graph file
// saved afterwards shows what each key did.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

// Two cells that move with g, so graphs 1 and 2 differ from each other and from A: g=1 gives (5,5)
// and (1,2), g=2 gives (6,5) and (1,3).
Picture Tag(int g) {
  return {{g + 4, 5}, {1, 1 + g}};
}

// Sends each cell through f and keeps only results inside the N by N grid, so a shift's
// expectation loses the cells pushed past an edge; moving up, for instance, drops every cell of
// row 0.
Picture Map(const Picture& p, const std::function<std::pair<int, int>(int, int)>& f) {
  Picture out;
  for (auto [x, y] : p) {
    auto [nx, ny] = f(x, y);
    if (nx >= 0 && ny >= 0 && nx < N && ny < N) out.insert({nx, ny});
  }
  return out;
}
Picture With(Picture p, int x, int y) {
  p.insert({x, y});
  return p;
}
Picture Without(Picture p, int x, int y) {
  p.erase({x, y});
  return p;
}
// Flips every cell of one line, the cells (i, at) when row is true and (at, i) otherwise; erase
// returns 0 for a clear cell, which is then set.
Picture Inverted(Picture p, bool row, int at) {
  for (int i = 0; i < N; ++i) {
    std::pair<int, int> cell = row ? std::pair(i, at) : std::pair(at, i);
    if (!p.erase(cell)) p.insert(cell);
  }
  return p;
}
std::vector<std::string> Repeat(const std::string& line, int times) {
  return std::vector<std::string>(std::size_t(times), line);
}

const Picture A = Asymmetric();
// The three graphs each case's file starts with; the cases read the cursor as starting on cell
// (0,0) of graph 0.
const std::vector<Picture> Start = {A, Tag(1), Tag(2)};

// name labels the failure trace, keys are the script lines sent after entering the editor, and
// saved lists the graphs the file must hold after S.
struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  std::vector<Picture> saved;
};

std::vector<KeyCase> Cases() {
  // (x,y) goes to (y, N-1-x): with N=32 the top-right cell (31,0) lands at (0,0) and (0,0) lands
  // at (0,31).
  auto rotated = Map(A, [](int x, int y) { return std::pair(y, N - 1 - x); });
  auto left_right = Map(A, [](int x, int y) { return std::pair(N - 1 - x, y); });
  std::vector<KeyCase> cases = {
      {"Space sets the cell at the cursor",
       {"key Right", "key Right", "key Right", "key Down", "key Down", "key Space"},
       {With(A, 3, 2), Tag(1), Tag(2)}},
      {"w clears the cell at the cursor", {"key w"}, {Without(A, 0, 0), Tag(1), Tag(2)}},
      {"W on a clear cell changes nothing",
       {"key Right", "key Right", "key Right", "key W"},
       Start},
      {"H inverts the cursor's row", {"key Down", "key h"}, {Inverted(A, true, 1), Tag(1), Tag(2)}},
      {"V inverts the cursor's column",
       {"key Right", "key V"},
       {Inverted(A, false, 1), Tag(1), Tag(2)}},
      {"C then P brings the copy back", {"key C", "key H", "key p"}, Start},
      {"P with an empty buffer clears the grid, and the file ends there", {"key P"}, {}},
      {"D deletes the graph", {"key d"}, {Tag(1), Tag(2)}},
      {"D then P brings the deleted picture into the grid", {"key D", "key P"}, {A, Tag(2)}},
      {"I inserts an empty graph, which ends the file", {"key i"}, {}},
      {"I then drawing keeps the graphs behind",
       {"key I", "key Space"},
       {{{0, 0}}, A, Tag(1), Tag(2)}},
      {"+ goes to the next graph", {"key +", "key Space"}, {A, With(Tag(1), 0, 0), Tag(2)}},
      {"- goes back", {"key +", "key +", "key -", "key Space"}, {A, With(Tag(1), 0, 0), Tag(2)}},
      {"- at graph 0 does nothing", {"key -", "key w"}, {Without(A, 0, 0), Tag(1), Tag(2)}},
      {"0 goes to the first graph, storing the grid",
       {"key +", "key +", "key Space", "key 0", "key W"},
       {Without(A, 0, 0), Tag(1), With(Tag(2), 0, 0)}},
      {"R turns a quarter counter-clockwise", {"key r"}, {rotated, Tag(1), Tag(2)}},
      {"R leaves the cursor at the last cell",
       {"key R", "key Space"},
       {With(rotated, N - 1, N - 1), Tag(1), Tag(2)}},
      {"M mirrors left to right", {"key m"}, {left_right, Tag(1), Tag(2)}},
      {"L turns upside down",
       {"key l"},
       {Map(A, [](int x, int y) { return std::pair(x, N - 1 - y); }), Tag(1), Tag(2)}},
      {"M twice gives the picture back", {"key M", "key M"}, Start},
      {"2 moves the picture up",
       {"key 2"},
       {Map(A, [](int x, int y) { return std::pair(x, y - 1); }), Tag(1), Tag(2)}},
      {"8 moves the picture down",
       {"key 8"},
       {Map(A, [](int x, int y) { return std::pair(x, y + 1); }), Tag(1), Tag(2)}},
      {"4 moves the picture right",
       {"key 4"},
       {Map(A, [](int x, int y) { return std::pair(x + 1, y); }), Tag(1), Tag(2)}},
      {"6 moves the picture left",
       {"key 6"},
       {Map(A, [](int x, int y) { return std::pair(x - 1, y); }), Tag(1), Tag(2)}},
      {"P after a shift undoes it", {"key 6", "key P"}, Start},
      // Up, Down and Right share their codes with H, P and M: they must only move.
      {"arrows move the cursor and nothing else",
       {"key Up", "key Down", "key Right", "key Left", "key W"},
       {Without(A, 0, 1), Tag(1), Tag(2)}},
      {"the cursor stops at the edges",
       {"key Left", "key Up", "key W"},
       {Without(A, 0, 0), Tag(1), Tag(2)}},
      {"keys outside the tables do nothing",
       {"key Z", "key F3", "key Home", "key ext 99", "key code 200", "key Enter"},
       Start},
      {"F1 shows help and editing goes on",
       {"key F1", "line", "key w"},
       {Without(A, 0, 0), Tag(1), Tag(2)}},
      {"ext 59 is F1", {"key ext 59", "line", "key w"}, {Without(A, 0, 0), Tag(1), Tag(2)}},
  };
  // Three presses more than the grid is wide show Right stopping at column N-1; Down and Space
  // then set (N-1, 1).
  std::vector<std::string> right_edge = Repeat("key Right", N + 3);
  right_edge.push_back("key Down");
  right_edge.push_back("key Space");
  cases.push_back(
      {"Right stops at the last column", right_edge, {With(A, N - 1, 1), Tag(1), Tag(2)}});
  // Likewise past the bottom: W at (0, N-1), a clear cell of A, leaves the file as it started.
  std::vector<std::string> bottom = Repeat("key Down", N + 3);
  bottom.push_back("key W");
  cases.push_back({"Down stops at the last row", bottom, Start});
  // N-3 presses from row 0 end on row N-3; Right then moves to column 1 before Space.
  std::vector<std::string> bottom_set = Repeat("key Down", N - 3);
  bottom_set.push_back("key Right");
  bottom_set.push_back("key Space");
  cases.push_back({"Down reaches row N-3", bottom_set, {With(A, 1, N - 3), Tag(1), Tag(2)}});

  // 10 by 6 graphs of 32 cells fit a page, 60 of the 256, so 5 pages; 20 by 12 graphs of 16 cells
  // give 240 a page, so 2.
  const int pages = N == 32 ? 5 : 2;
  std::vector<std::string> all = {"key F2"};
  // One x per page turns past the last page and ends the view; w then shows editing resumed on
  // graph 0 by clearing (0,0).
  for (int i = 0; i < pages; ++i) all.push_back("key x");
  all.push_back("key w");
  cases.push_back({"F2 pages through all graphs, then editing goes on",
                   all,
                   {Without(A, 0, 0), Tag(1), Tag(2)}});
  // An arrow on the last page ends the view with its first character; its
  // second (Right = 77) reaches the editing loop as the letter M.
  std::vector<std::string> arrow = {"key F2"};
  // pages-1 presses leave the view on its last page, so the expected file is A as M mirrors it.
  for (int i = 0; i < pages - 1; ++i) arrow.push_back("key x");
  arrow.push_back("key Right");
  cases.push_back(
      {"an arrow on the last page arrives as a letter", arrow, {left_right, Tag(1), Tag(2)}});
  // An arrow on an earlier page turns two pages.
  std::vector<std::string> two = {"key F2", "key Up"};
  // Up on page 0 lands on page 2, so pages-2 more presses end the view: three for 5 pages, none
  // for 2, where Up alone passes the last page.
  for (int i = 0; i < pages - 2; ++i) two.push_back("key x");
  two.push_back("key w");
  cases.push_back(
      {"an arrow on an earlier page turns two pages", two, {Without(A, 0, 0), Tag(1), Tag(2)}});
  return cases;
}

TEST(EditorKeys, EveryKeyDoesWhatItsTableSays) {
  for (const KeyCase& tc : Cases()) {
    SCOPED_TRACE(tc.name);
    EditorRun run;
    run.Put("g.d32", GraphFileOf(Start));
    // The leading line is an Enter at the opening dialog, which takes g.d32 from the arguments and
    // starts editing.
    std::vector<std::string> script = {"line"};
    script.insert(script.end(), tc.keys.begin(), tc.keys.end());
    // S writes the file; Esc then asks to save and N leaves without writing again, so the file
    // shows the pictures as they were at S.
    script.insert(script.end(), {"key S", "key Esc", "key N"});
    auto result = run.Run(script);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.File("g.d32"), GraphFileOf(tc.saved));
  }
}

// The preview shows the store's copy, so it tells whether + stored the grid.
TEST(EditorKeys, PlusAtTheLastGraphDoesNotStoreTheGrid) {
  EditorRun run;
  std::vector<std::string> script = {"line"};
  // Each pass sets (0,0) and moves on, so graphs 0 to 254 get one dot and the loop stops on graph
  // 255, the last.
  for (int g = 0; g < 255; ++g) script.insert(script.end(), {"key Space", "key +"});
  // On graph 255, Right then Space sets (1,0); the shot after + shows the grid, four pixels a
  // cell, and the preview from x=200, one pixel a cell.
  script.insert(script.end(),
                {"key Right", "key Space", "key +", "shot last.pgm", "key S", "key Esc", "key N"});
  auto result = run.Run(script);
  ASSERT_EQ(result.status, 0) << result.err;
  Shot last(run.File("last.pgm"));
  ASSERT_TRUE(last.Valid());
  EXPECT_EQ(last(200, 0), 18);  // graph 255 not stored by +
  EXPECT_EQ(last(201, 0), 18);
  EXPECT_EQ(last(0, 0), 18);  // the grid still holds the drawing
  EXPECT_EQ(last(4, 0), 6);   // under the cursor
  // S saves the grid even though + did not store it, so graph 255 holds just (1,0).
  std::vector<Picture> saved(255, Picture{{0, 0}});
  saved.push_back({{1, 0}});
  EXPECT_EQ(run.File("g.d32"), GraphFileOf(saved));
}

}  // namespace
}  // namespace ostrovan::sprite
