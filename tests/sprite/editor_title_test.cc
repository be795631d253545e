// The window's title through the built editor (a script's `title` lines):
// the file, the graph being edited, unsaved changes, and what a save did.
#include <gtest/gtest.h>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

const std::string Program = GraphSize == 32 ? "sprite32" : "sprite16";

Picture Dot(int g) {
  return {{g % GraphSize, 0}};
}

// Graphs 0 to n-1 each with a dot.
std::vector<Picture> Dots(int n) {
  std::vector<Picture> graphs;
  for (int g = 0; g < n; ++g) graphs.push_back(Dot(g));
  return graphs;
}

// Enters the editor, moves on to graph g and presses `key` there.
std::vector<std::string> GraphKeys(int g, const std::string& key) {
  std::vector<std::string> keys{"line"};
  keys.insert(keys.end(), std::size_t(g), "key +");
  keys.push_back(key);
  return keys;
}

struct TitleCase {
  const char* what;
  std::vector<Picture> file;  // HERO.D32 as the run finds it; none when empty
  std::vector<std::string> keys;
  std::string title;  // where the keys end
};

void ExpectTitles(const std::vector<TitleCase>& cases) {
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    EditorRun run;
    if (!tc.file.empty()) run.Put("HERO.D32", GraphFileOf(tc.file));
    // The title is read where the keys end: at the next wait for input, or
    // at the end of the run after Y.
    std::vector<std::string> script = tc.keys;
    script.push_back("title t.txt");
    if (tc.keys.empty()) script.push_back("line");
    if (tc.keys.empty() || tc.keys.back() != "key Y")
      script.insert(script.end(), {"key Esc", "key N"});
    auto result = run.Run(script, {"HERO.D32"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.File("t.txt"), tc.title + "\n");
  }
}

const std::string Base = Program + " - HERO.D32 - graph ";

TEST(EditorTitle, FollowsKeysClicksAndSaves) {
  ExpectTitles({
      {"the dialog shows the program alone", {}, {}, Program},
      {"editing starts at graph 0", {}, {"line"}, Base + "0"},
      {"a key that changes a picture", {}, {"line", "key Space"}, Base + "0 - modified"},
      {"a click that changes one",
       {},
       {"line", "mouse 0 0 1", "mouse 0 0 0"},
       Base + "0 - modified"},
      {"a key that changes nothing", Dots(1), {"line", "key Right", "key W", "key C"}, Base + "0"},
      {"+ counts the graphs from 0", {}, {"line", "key +", "key +", "key -"}, Base + "1"},
      {"undo back to the file", Dots(1), {"line", "key H", "key U"}, Base + "0"},
      {"S tells what it saved",
       Dots(12),
       {"line", "key +", "key Space", "key S"},
       Base + "1 - saved 12 graphs"},
      {"one graph", {}, {"line", "key Space", "key S"}, Base + "0 - saved 1 graph"},
      {"the note stays while nothing changes",
       Dots(2),
       {"line", "key Space", "key S", "key Right", "key +"},
       Base + "1 - saved 2 graphs"},
      {"a change after the save",
       Dots(2),
       {"line", "key Space", "key S", "key W"},
       Base + "0 - modified"},
      {"a change to the last graph alone", Dots(1), GraphKeys(255, "key Space"),
       Base + "255 - modified"},
      {"a change to a graph no longer shown",
       {},
       {"line", "key Space", "key +"},
       Base + "1 - modified"},
      {"Y at the prompt",
       Dots(3),
       {"line", "key Right", "key Space", "key Esc", "key Y"},
       Base + "0 - saved 3 graphs"},
  });
}

// A save that the first empty graph cuts short names what it left out; the
// pictures it left out are not in the file, so they are still modified.
TEST(EditorTitle, SaveNamesTheGraphsAnEmptyOneLeftOut) {
  const std::string cut = " - modified - saved ";
  ExpectTitles({
      {"two left out",
       {Dot(0), Dot(1), Dot(2), Dot(3), Dot(4), {}, {}, Dot(7), {}, Dot(9)},
       {"line", "key S"},
       Base + "0" + cut + "5 graphs - graphs 7 and 9 not saved: graph 5 is empty"},
      {"one left out",
       {Dot(0), {}, Dot(2)},
       {"line", "key S"},
       Base + "0" + cut + "1 graph - graph 2 not saved: graph 1 is empty"},
      {"a run of them",
       Dots(11),
       {"line", "key +", "key +", "key P", "key S"},
       Base + "2" + cut + "2 graphs - graphs 3-10 not saved: graph 2 is empty"},
      {"the list reaches graph 255",
       Dots(256),
       {"line", "key P", "key S"},
       Base + "0" + cut + "0 graphs - graphs 1-255 not saved: graph 0 is empty"},
      {"graph 0 empty",
       Dots(3),
       {"line", "key P", "key S"},
       Base + "0" + cut + "0 graphs - graphs 1-2 not saved: graph 0 is empty"},
      {"all 256", Dots(256), {"line", "key S"}, Base + "0 - saved 256 graphs"},
      {"a new file with a gap",
       {},
       {"line", "key Space", "key +", "key +", "key Space", "key S"},
       Base + "2" + cut + "1 graph - graph 2 not saved: graph 1 is empty"},
      {"undo back to what the file holds",
       {},
       {"line", "key Space", "key +", "key +", "key Space", "key S", "key U"},
       Base + "2"},
      {"the note goes with a change, modified stays",
       {},
       {"line", "key Space", "key +", "key +", "key Space", "key S", "key Right", "key Space"},
       Base + "2 - modified"},
      {"the save that follows closing the gap",
       {},
       {"line", "key Space", "key +", "key +", "key Space", "key S", "key -", "key Space", "key S"},
       Base + "1 - saved 3 graphs"},
  });
}

}  // namespace
}  // namespace ostrovan::sprite
