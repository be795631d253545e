// What the editor tells the page as it waits, from its own loops: the
// screen, the file, the graph, saved or modified, what a save would leave
// out, and a count that moves with every change. Run through the whole
// editor on the script machine, as the page's machine wraps the window.
#include "web/page_status.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pc/script.h"
#include "pc/script_machine.h"
#include "sprite/main_loop.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"
#include "web/page_keys.h"
#include "web/page_machine.h"

namespace ostrovan::web {
namespace {

using sprite::GraphSize;

// Every status the page would hear during a run of `script` on a new file.
std::vector<PageStatus> Heard(const std::string& script) {
  testing::VirtualDisk disk;
  auto ed = std::make_unique<sprite::EditorState>();
  std::vector<PageStatus> heard;
  StatusWatch watch;
  auto inner = std::make_unique<pc::ScriptMachine>(pc::ParseScript(script).steps, disk);
  PageMachine m(std::move(inner), [&] {
    if (auto status = watch.Next(*ed)) heard.push_back(*status);
  });
  const testing::Outcome run = testing::RunInProcess(
      [&] { return sprite::RunEditor(*ed, m, disk, "G.D" + std::to_string(GraphSize)); });
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  heard.push_back(watch.Ended());
  return heard;
}

// The pages of all graphs, a key each.
std::string AllGraphPages() {
  const int per_page = (320 / GraphSize) * (200 / GraphSize);
  std::string keys;
  for (int shown = 0; shown < 256; shown += per_page) keys += "key Enter\n";
  return keys;
}

const std::string Session =
    "line\n"
    "key H\n"
    "key +\n"
    "key F1\n"
    "line\n"
    "key F2\n" +
    AllGraphPages() +
    "key 0\n"
    "key I\n"
    "key S\n"
    "key Esc\n"
    "key C\n"
    "key Esc\n"
    "key N\n";

TEST(PageStatus, TheScreensComeFromTheEditorsLoops) {
  std::vector<std::string> screens;
  for (const PageStatus& s : Heard(Session)) {
    const std::string name(ScreenName(s.screen, s.ended));
    if (screens.empty() || screens.back() != name) screens.push_back(name);
  }
  EXPECT_EQ(screens,
            (std::vector<std::string>{"start", "editing", "help", "editing", "all-graphs",
                                      "editing", "question", "editing", "question", "ended"}));
}

TEST(PageStatus, SaysTheGraphWhetherSavedAndWhatASaveLeavesOut) {
  const std::vector<PageStatus> heard = Heard(Session);
  ASSERT_FALSE(heard.empty());
  const std::string file = "G.D" + std::to_string(GraphSize);
  EXPECT_EQ(heard.front().file, file);
  EXPECT_FALSE(heard.front().modified);
  bool saw_graph_1 = false, saw_left_out = false;
  for (const PageStatus& s : heard) {
    if (s.screen == sprite::Shown::Editing && s.graph == 1) {
      saw_graph_1 = true;
      EXPECT_TRUE(s.modified);
    }
    // After I at graph 0 the row set on graph 0 is graph 1's, behind an
    // empty graph: S saves nothing of it, and the pictures stay modified.
    if (s.left_out == "graph 1 not saved: graph 0 is empty") {
      saw_left_out = true;
      EXPECT_TRUE(s.modified);
    }
  }
  EXPECT_TRUE(saw_graph_1);
  EXPECT_TRUE(saw_left_out);
  EXPECT_TRUE(heard.back().ended);
  EXPECT_EQ(StatusJson(heard.back()).find("\"screen\":\"ended\""), 1u) << StatusJson(heard.back());
}

TEST(PageStatus, EveryChangeMovesTheCountAndNothingElseIsHeard) {
  const std::vector<PageStatus> quiet = Heard("line\nkey Esc\nkey N\n");
  // Pointer moves that paint nothing (no button, or off the grid) change
  // nothing: the page hears nothing more of them.
  const std::vector<PageStatus> moved = Heard(
      "line\nmouse 300 20 0\nmouse 310 40 0\nmouse 600 150 1\nmouse 600 150 0\nkey Esc\nkey N\n");
  EXPECT_EQ(moved.size(), quiet.size());
  // A stroke that paints is a change, and so is each key.
  const std::vector<PageStatus> painted =
      Heard("line\nkey Right\nmouse 8 4 1\nmouse 8 4 0\nkey Right\nkey Esc\nkey N\n");
  std::vector<std::uint32_t> counts;
  for (const PageStatus& s : painted)
    if (s.screen == sprite::Shown::Editing) counts.push_back(s.changes);
  ASSERT_GE(counts.size(), 3u);
  for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_GT(counts[i], counts[i - 1]);
}

TEST(PageStatus, NamesTextAsJsonStrings) {
  EXPECT_EQ(JsonString("A\"B\\C\n"), "\"A\\\"B\\\\C\\u000a\"");
  PageStatus s;
  s.screen = sprite::Shown::Editing;
  s.file = "HERO.D32";
  s.graph = 7;
  s.modified = true;
  s.changes = 12;
  EXPECT_EQ(StatusJson(s),
            "{\"screen\":\"editing\",\"file\":\"HERO.D32\",\"graph\":7,\"modified\":true,"
            "\"leftOut\":\"\","
            "\"changes\":12}");
}

// Every screen the editor waits on offers keys, and each key of the table
// is taken by some screen.
TEST(PageKeys, EveryScreenTakesSomeKey) {
  for (sprite::Shown screen :
       {sprite::Shown::StartDialog, sprite::Shown::Editing, sprite::Shown::Help,
        sprite::Shown::AllGraphs, sprite::Shown::SaveQuestion, sprite::Shown::Message}) {
    bool any = false;
    for (const PageKey& k : PageKeys()) any = any || (k.screens & ScreenBit(screen));
    EXPECT_TRUE(any) << ScreenName(screen, false);
  }
  for (const PageKey& k : PageKeys()) EXPECT_NE(k.screens, 0u) << k.name;
  const std::string facts = FactsJson();
  EXPECT_NE(facts.find("\"screen\":{\"width\":320,\"height\":200}"), std::string::npos) << facts;
  const std::string grid = std::to_string(4 * GraphSize + 1);
  EXPECT_NE(
      facts.find("\"grid\":{\"left\":0,\"top\":0,\"width\":" + grid + ",\"height\":" + grid + "}"),
      std::string::npos)
      << facts;
}

}  // namespace
}  // namespace ostrovan::web
