#include "common/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrovan {
namespace {

using V = std::vector<std::string>;

TEST(Words, SplitAtBlanksAndTabsWithoutQuoting) {
  EXPECT_EQ(SplitWords(""), V{});
  EXPECT_EQ(SplitWords(" \t "), V{});
  EXPECT_EQ(SplitWords("demo build"), (V{"demo", "build"}));
  EXPECT_EQ(SplitWords(" my\tworld  \"x"), (V{"my", "world", "\"x"}));
}

// The host's arguments, joined and split again, are the words of each in
// turn: what DOS makes of the one command tail.
TEST(Words, JoinedArgumentsGiveTheWordsOfEach) {
  EXPECT_EQ(JoinWords({}), "");
  EXPECT_EQ(JoinWords({"/C del X"}), "/C del X");
  EXPECT_EQ(JoinWords({"/C", "del", "X"}), "/C del X");
  EXPECT_EQ(SplitWords(JoinWords({""})), V{});
  EXPECT_EQ(SplitWords(JoinWords({" my\tworld ", "\"x"})), (V{"my", "world", "\"x"}));
}

}  // namespace
}  // namespace ostrovan
