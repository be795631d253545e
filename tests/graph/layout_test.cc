// The graph file's rules that every reader and writer of graph files shares:
// where a save stops, what it leaves out, and how graph numbers are listed.
#include "graph/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ostrovan::graph_layout {
namespace {

const Layout L16 = LayoutFor(16), L32 = LayoutFor(32);

// Records for graphs 0..255 of the 16x16 layout; the graphs named hold one
// pixel each, every other graph is empty.
std::vector<std::uint8_t> Drawn(const std::vector<int>& graphs) {
  std::vector<std::uint8_t> records(std::size_t(GraphCount) * std::size_t(L16.RecordBytes));
  for (int g : graphs) records[std::size_t(g) * std::size_t(L16.RecordBytes) + 31] = 0x01;
  return records;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> numbers;
  for (int g = from; g <= to; ++g) numbers.push_back(g);
  return numbers;
}

TEST(GraphLayout, TheHeaderIsSprite32s) {
  EXPECT_EQ(L32.HeaderLength, 128);
  EXPECT_EQ(L16.HeaderLength, 0);
  EXPECT_EQ(MaxFileLength(L32), 128u + 256u * 128u);
  EXPECT_EQ(MaxFileLength(L16), 256u * 32u);
}

TEST(GraphLayout, WhatASaveKeeps) {
  struct Case {
    const char* what;
    std::vector<int> drawn;
    int stored;
    std::vector<int> left_out;
  } cases[] = {
      {"nothing drawn", {}, 0, {}},
      {"graph 0 empty", {1, 2}, 0, {1, 2}},
      {"no gap", {0, 1, 2}, 3, {}},
      {"a gap", {0, 1, 3, 5, 6}, 2, {3, 5, 6}},
      {"only the last graph after the gap", {0, 255}, 1, {255}},
      {"all but one",
       [] {
         auto v = Range(0, 255);
         v.erase(v.begin() + 4);
         return v;
       }(),
       4, Range(5, 255)},
      {"all 256", Range(0, 255), 256, {}},
  };
  for (const Case& c : cases) {
    SaveContents kept = WhatASaveKeeps(L16, Drawn(c.drawn));
    EXPECT_EQ(kept.Stored, c.stored) << c.what;
    EXPECT_EQ(kept.LeftOut, c.left_out) << c.what;
  }
  // Only the graphs counted are looked at.
  EXPECT_EQ(WhatASaveKeeps(L16, Drawn({0, 2, 7}), 5).LeftOut, std::vector<int>{2});
}

TEST(GraphLayout, ASaveStopsAtTheFirstEmptyGraph) {
  std::vector<std::uint8_t> file(MaxFileLength(L16), 0xEE);
  EXPECT_EQ(BuildGraphFile(L16, Drawn({0, 1, 3}), file), 2u * 32u);
  std::vector<std::uint8_t> file32(MaxFileLength(L32), 0xEE);
  std::vector<std::uint8_t> records32(std::size_t(GraphCount) * std::size_t(L32.RecordBytes));
  records32[0] = 0x80;
  EXPECT_EQ(BuildGraphFile(L32, records32, file32), 128u + 128u);
  EXPECT_EQ(std::count(file32.begin(), file32.begin() + 128, 0), 128);
  EXPECT_EQ(file32[128], 0x80);
}

TEST(GraphLayout, GraphNumberLists) {
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{5}, "5"},
      {{5, 7}, "5 and 7"},
      {{5, 6}, "5-6"},
      {{1, 2, 3, 9, 11, 12}, "1-3, 9 and 11-12"},
      {{4, 8, 16}, "4, 8 and 16"},
      {Range(5, 255), "5-255"},
      {{3, 4, 5, 6, 7, 8, 9, 10, 255}, "3-10 and 255"},
  };
  for (const auto& [numbers, text] : cases) EXPECT_EQ(ListGraphNumbers(numbers), text);
}

}  // namespace
}  // namespace ostrovan::graph_layout
