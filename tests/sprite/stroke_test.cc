// Painting with the mouse: the cells between two pointer readings of one
// stroke are painted too, with the stroke's button rule.
#include "sprite/stroke.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/sprite/picture.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

struct Reading {
  int x, y, buttons;  // driver units: 8 across and 4 down a cell
};

struct StrokeCase {
  const char* what;
  Picture before;
  std::vector<Reading> readings;
  Picture after;
};

Picture Row(int y, int from, int to) {
  Picture p;
  for (int x = from; x <= to; ++x) p.insert({x, y});
  return p;
}

const StrokeCase Cases[] = {
    {"a jump along a row fills the cells between", {}, {{0, 0, 1}, {80, 0, 1}}, Row(0, 0, 10)},
    {"a jump back along a row", {}, {{80, 8, 1}, {16, 8, 1}}, Row(2, 2, 10)},
    {"a jump down a column",
     {},
     {{8, 0, 1}, {8, 20, 1}},
     {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
    {"a slanting jump leaves no gap",
     {},
     {{0, 0, 1}, {32, 8, 1}},
     {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
    {"each reading goes on from the last",
     {},
     {{0, 0, 1}, {16, 0, 1}, {16, 8, 1}},
     {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
    {"the right button clears along the line",
     Row(0, 0, 12),
     {{8, 0, 2}, {72, 0, 2}},
     {{0, 0}, {10, 0}, {11, 0}, {12, 0}}},
    {"a new stroke starts where it is pressed",
     {},
     {{0, 0, 1}, {0, 0, 0}, {80, 0, 1}},
     {{0, 0}, {10, 0}}},
    {"another button starts a new line",
     {{5, 0}, {10, 0}},
     {{0, 0, 1}, {80, 0, 2}},
     {{0, 0}, {5, 0}}},
    {"both buttons paint nothing, and the line starts again after them",
     {},
     {{0, 0, 1}, {40, 0, 3}, {80, 0, 1}},
     {{0, 0}, {10, 0}}},
    {"the middle button paints nothing", {}, {{0, 0, 4}, {80, 0, 4}}, {}},
    {"a drag off the grid paints up to its edge",
     {},
     {{8 * (N - 3), 0, 1}, {8 * (N + 5), 0, 1}},
     Row(0, N - 3, N - 1)},
    {"a drag in from left of the screen", {}, {{-16, 8, 1}, {16, 8, 1}}, Row(2, 0, 2)},
    // A pointer one to three pixels into the bar left of or above the grid
    // lies in column or row -1, never 0.
    {"a click 1 pixel left of the grid", {}, {{-2, 0, 1}}, {}},
    {"a click 3 pixels left of the grid", {}, {{-6, 4, 1}}, {}},
    {"a click 1 pixel above the grid", {}, {{8, -1, 1}}, {}},
    {"a click 3 pixels above the grid", {}, {{0, -3, 1}}, {}},
    {"a drag beside the grid paints nothing", {}, {{8 * N, 0, 1}, {8 * N + 40, 4 * N + 40, 1}}, {}},
};

TEST(Stroke, PaintsTheLineBetweenReadings) {
  for (const auto& tc : Cases) {
    SCOPED_TRACE(tc.what);
    auto ed = std::make_unique<EditorState>();
    ed->EditGrid = GridOf(tc.before);
    Stroke stroke;
    for (const Reading& r : tc.readings)
      stroke.MoveTo(*ed, std::uint16_t(r.x), std::uint16_t(r.y), std::uint16_t(r.buttons));
    EXPECT_EQ(PictureOf(ed->EditGrid), tc.after);
  }
}

// What changed is what the screen redraws: every changed cell once, in the
// line's order, and no cell that was already so.
TEST(Stroke, GivesTheCellsThatChanged) {
  auto ed = std::make_unique<EditorState>();
  ed->EditGrid = GridOf({{2, 0}});
  Stroke stroke;
  EXPECT_EQ(stroke.MoveTo(*ed, 0, 0, 1), (std::vector<CellChange>{{0, 0, true}}));
  EXPECT_EQ(stroke.MoveTo(*ed, 24, 0, 1), (std::vector<CellChange>{{1, 0, true}, {3, 0, true}}));
  EXPECT_EQ(stroke.MoveTo(*ed, 24, 0, 1), std::vector<CellChange>{});
  EXPECT_EQ(stroke.MoveTo(*ed, 8, 0, 2), (std::vector<CellChange>{{1, 0, false}}));
}

}  // namespace
}  // namespace ostrovan::sprite
