// The work the page keeps: it comes back exactly as it was, and anything
// that is not a whole work of this editor's size is refused, the editor
// left untouched.
#include "web/page_work.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sprite/graph_store.h"

namespace ostrovan::web {
namespace {

using sprite::EditorState;
using sprite::GraphSize;

std::unique_ptr<EditorState> Sample() {
  // Every field gets a non-default value: GraphStore bytes (i * 7 + 3) mod 256, every third
  // EditGrid cell 1, graph 200 and the last cursor column. This way a field that is not restored
  // shows as a mismatch.
  auto ed = std::make_unique<EditorState>();
  for (std::size_t i = 0; i < ed->GraphStore.size(); ++i)
    ed->GraphStore[i] = std::uint8_t(i * 7 + 3);
  for (std::size_t i = 0; i < ed->EditGrid.size(); ++i) ed->EditGrid[i] = std::uint8_t(i % 3 == 0);
  ed->SavedPictures[5] = 0x5A;
  ed->CurrentGraph = 200;
  ed->CursorX = GraphSize - 1;
  ed->CursorY = 3;
  return ed;
}

TEST(PageWork, ComesBackAsItWas) {
  const auto ed = Sample();
  const std::vector<std::uint8_t> image = WorkImage(*ed);
  ASSERT_EQ(image.size(), WorkImageLength);
  auto back = std::make_unique<EditorState>();
  ASSERT_TRUE(RestoreWork(image, *back));
  EXPECT_EQ(back->GraphStore, ed->GraphStore);
  EXPECT_EQ(back->EditGrid, ed->EditGrid);
  EXPECT_EQ(back->SavedPictures, ed->SavedPictures);
  EXPECT_EQ(back->CurrentGraph, 200);
  EXPECT_EQ(back->CursorX, GraphSize - 1);
  EXPECT_EQ(back->CursorY, 3);
}

// Each refusal: how a whole work is spoilt.
struct Spoilt {
  const char* what;
  void (*spoil)(std::vector<std::uint8_t>&);
};

// The byte offsets used here: 0 and 3 lie in the mark, 4 is the graph size, 5-6 the graph, 7-8 the
// cursor column and 9-10 the row. "graph 256" sets 0 then 1, read as 0 + 1 * 256 = 256, one past
// graph 255. The column and row cases set GraphSize, one past the last cell. Row byte 10 at 0xFF
// makes the row at least 65280.
const Spoilt Refused[] = {
    {"empty", [](std::vector<std::uint8_t>& w) { w.clear(); }},
    {"one byte short", [](std::vector<std::uint8_t>& w) { w.pop_back(); }},
    {"one byte long", [](std::vector<std::uint8_t>& w) { w.push_back(0); }},
    {"another mark", [](std::vector<std::uint8_t>& w) { w[0] = 'X'; }},
    {"the mark's version", [](std::vector<std::uint8_t>& w) { w[3] = '2'; }},
    {"the other size", [](std::vector<std::uint8_t>& w) { w[4] = GraphSize == 32 ? 16 : 32; }},
    {"graph 256",
     [](std::vector<std::uint8_t>& w) {
       w[5] = 0;
       w[6] = 1;
     }},
    {"cursor column past the grid",
     [](std::vector<std::uint8_t>& w) {
       w[7] = GraphSize;
       w[8] = 0;
     }},
    {"cursor row past the grid",
     [](std::vector<std::uint8_t>& w) {
       w[9] = GraphSize;
       w[10] = 0;
     }},
    {"cursor row far past the grid", [](std::vector<std::uint8_t>& w) { w[10] = 0xFF; }},
};

TEST(PageWork, RefusesWhatIsNotAWholeWorkOfThisSize) {
  const auto ed = Sample();
  for (const Spoilt& s : Refused) {
    std::vector<std::uint8_t> image = WorkImage(*ed);
    s.spoil(image);
    // Distinct values are set, and GraphStore[1] keeps its fresh zero. After each refusal all four
    // must be unchanged, so a refused image alters none of them.
    auto other = std::make_unique<EditorState>();
    other->GraphStore[0] = 0x77;
    other->CurrentGraph = 9;
    other->CursorX = 1;
    EXPECT_FALSE(RestoreWork(image, *other)) << s.what;
    EXPECT_EQ(other->GraphStore[0], 0x77) << s.what << ": the editor was changed";
    EXPECT_EQ(other->GraphStore[1], 0) << s.what << ": the editor was changed";
    EXPECT_EQ(other->CurrentGraph, 9) << s.what << ": the editor was changed";
    EXPECT_EQ(other->CursorX, 1) << s.what << ": the editor was changed";
  }
}

// The largest accepted values, graph 255 and cursor GraphSize - 1 on both axes, lie next to the
// refused ones above.
TEST(PageWork, TakesTheLastGraphAndCorner) {
  auto ed = Sample();
  ed->CurrentGraph = 255;
  ed->CursorX = GraphSize - 1;
  ed->CursorY = GraphSize - 1;
  auto back = std::make_unique<EditorState>();
  ASSERT_TRUE(RestoreWork(WorkImage(*ed), *back));
  EXPECT_EQ(back->CurrentGraph, 255);
  EXPECT_EQ(back->CursorY, GraphSize - 1);
}

}  // namespace
}  // namespace ostrovan::web
