// Undo and redo through the built editor: U and Ctrl+Z take a step back,
// Ctrl+Y does it again; a step is a key that changes the pictures or one
// mouse stroke. The saved file shows what the pictures were.
#include <gtest/gtest.h>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

constexpr int N = GraphSize;

const Picture A = Asymmetric();
const std::vector<Picture> Start = {A, {{1, 1}, {3, 3}}, {{4, 4}}};

// Runs the keys on a file holding Start and gives the file saved after
// them, with the graph then being edited saved as it is shown.
std::string SavedAfter(const std::vector<std::string>& keys) {
  EditorRun run;
  run.Put("g.d32", GraphFileOf(Start));
  std::vector<std::string> script = {"line"};
  script.insert(script.end(), keys.begin(), keys.end());
  script.insert(script.end(), {"key S", "key Esc", "key N"});
  auto result = run.Run(script);
  EXPECT_EQ(result.status, 0) << result.err;
  return run.File("g.d32");
}

// Each key that changes the pictures: U gives back the file as it was, and
// Ctrl+Y after it gives what the key alone gave. The cursor stands on (1,1)
// of graph 1 first, a set cell (Space one to the right, on a clear one).
TEST(EditorUndo, EveryChangingKeyIsOneStep) {
  const std::vector<std::string> at = {"key +", "key Right", "key Down"};
  const std::vector<std::vector<std::string>> cases = {{"key Right", "key Space"},
                                                       {"key W"},
                                                       {"key H"},
                                                       {"key V"},
                                                       {"key P"},
                                                       {"key D"},
                                                       {"key I"},
                                                       {"key R"},
                                                       {"key M"},
                                                       {"key L"},
                                                       {"key 2"},
                                                       {"key 8"},
                                                       {"key 4"},
                                                       {"key 6"}};
  for (const auto& keys : cases) {
    SCOPED_TRACE(keys.back());
    std::vector<std::string> alone = at;
    alone.insert(alone.end(), keys.begin(), keys.end());
    const std::string changed = SavedAfter(alone);
    EXPECT_NE(changed, GraphFileOf(Start));
    std::vector<std::string> undone = alone;
    undone.push_back("key U");
    EXPECT_EQ(SavedAfter(undone), GraphFileOf(Start));
    std::vector<std::string> redone = undone;
    redone.push_back("key code 25");
    EXPECT_EQ(SavedAfter(redone), changed);
  }
}

TEST(EditorUndo, StepsAndWhatTheyBringBack) {
  struct {
    const char* what;
    std::vector<std::string> keys;
    std::vector<Picture> saved;
  } cases[] = {
      {"Ctrl+Z and u undo like U",
       {"key Space", "key Right", "key Space", "key code 26", "key u"},
       Start},
      {"a key that changes nothing leaves no step",
       {"key Right", "key Right", "key Right", "key Space", "key Right", "key W", "key U"},
       Start},
      {"undo brings back the graph being edited, not the cursor",
       {"key Right", "key Right", "key Right", "key Space", "key +", "key U", "key Down",
        "key Space"},
       {[&] {
          Picture p = A;
          p.insert({3, 1});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"nothing to undo or redo does nothing",
       {"key code 25", "key U", "key w"},
       {[&] {
          Picture p = A;
          p.erase({0, 0});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"a new step drops what could be redone",
       {"key W", "key U", "key Right", "key Right", "key Right", "key Space", "key code 25"},
       {[&] {
          Picture p = A;
          p.insert({3, 0});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"undo brings back a deleted graph edited since it was stored",
       {"key Right", "key Right", "key Right", "key Space", "key D", "key U"},
       {[&] {
          Picture p = A;
          p.insert({3, 0});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"undo of I brings back the graphs it moved",
       {"key +", "key I", "key Space", "key U", "key U"},
       Start},
      {"a new step drops what could be redone, though there was more to undo",
       {"key W", "key U", "key Right", "key Right", "key Right", "key Space", "key U", "key U",
        "key code 25"},
       {[&] {
          Picture p = A;
          p.insert({3, 0});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"a whole stroke is one step",
       {"mouse 24 4 1", "mouse 32 4 1", "mouse 40 4 1", "mouse 40 4 0", "mouse 24 8 1",
        "mouse 32 8 1", "mouse 40 8 1", "mouse 40 8 0", "key U"},
       {[&] {
          Picture p = A;
          p.insert({3, 1});
          p.insert({4, 1});
          p.insert({5, 1});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"a fast drag fills the cells it jumped",
       {"mouse 24 4 1", "mouse 56 4 1", "mouse 56 20 1", "mouse 56 20 0"},
       {[&] {
          Picture p = A;
          for (int x = 3; x <= 7; ++x) p.insert({x, 1});
          for (int y = 2; y <= 5; ++y) p.insert({7, y});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"and is one step",
       {"mouse 24 4 1", "mouse 56 4 1", "mouse 56 20 1", "mouse 56 20 0", "key U"},
       Start},
      {"undoing both strokes",
       {"mouse 24 4 1", "mouse 32 4 1", "mouse 32 4 0", "mouse 0 0 2", "mouse 0 0 0", "key U",
        "key U"},
       Start},
      {"a key ends a stroke even with the button held",
       {"mouse 24 4 1", "key Right", "mouse 32 4 1", "mouse 32 4 0", "key U"},
       {[&] {
          Picture p = A;
          p.insert({3, 1});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
      {"the history outlives Esc and Cancel", {"key W", "key Esc", "key C", "key U"}, Start},
      {"and a step after Cancel is one more",
       {"key W", "key Esc", "key C", "key H", "key U"},
       {[&] {
          Picture p = A;
          p.erase({0, 0});
          return p;
        }(),
        {{1, 1}, {3, 3}},
        {{4, 4}}}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    EXPECT_EQ(SavedAfter(tc.keys), GraphFileOf(tc.saved));
  }
}

// At least 256 steps can be taken back, each on its own.
TEST(EditorUndo, TwoHundredFiftySixStepsGoBack) {
  // (0,0) is set at the start: W, Space, W, ... each changes it.
  std::vector<std::string> keys;
  for (int i = 0; i < 256; ++i) keys.push_back(i % 2 ? "key Space" : "key W");
  std::vector<std::string> back = keys;
  for (int i = 0; i < 255; ++i) back.push_back("key U");
  // One step is left: the first W.
  EXPECT_EQ(SavedAfter(back), GraphFileOf({[&] {
                                             Picture p = A;
                                             p.erase({0, 0});
                                             return p;
                                           }(),
                                           {{1, 1}, {3, 3}},
                                           {{4, 4}}}));
  back.push_back("key U");
  EXPECT_EQ(SavedAfter(back), GraphFileOf(Start));
  for (int i = 0; i < 256; ++i) back.push_back("key code 25");
  EXPECT_EQ(SavedAfter(back), SavedAfter(keys));
}

// Beyond the cap the oldest steps go, never the newest: W and Space take
// turns on (0,0), one step more than the history keeps.
TEST(EditorUndo, TheOldestStepGoesBeyondTheCap) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i <= UndoSteps; ++i) keys.push_back(i % 2 ? "key Space" : "key W");
  const std::string last = SavedAfter(keys);
  std::vector<std::string> back = keys;
  for (std::size_t i = 0; i <= UndoSteps; ++i) back.push_back("key U");
  // The first W cannot be taken back.
  const Picture cleared = [&] {
    Picture p = A;
    p.erase({0, 0});
    return p;
  }();
  EXPECT_EQ(SavedAfter(back), GraphFileOf({cleared, {{1, 1}, {3, 3}}, {{4, 4}}}));
  for (std::size_t i = 0; i <= UndoSteps; ++i) back.push_back("key code 25");
  EXPECT_EQ(SavedAfter(back), last);
}

}  // namespace
}  // namespace ostrovan::sprite
