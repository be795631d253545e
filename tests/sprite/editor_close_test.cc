// Closing the window (a script's `close` line): the machine only reports it,
// and the editor decides what it means where it is.
#include <gtest/gtest.h>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

const std::string Prompt = "Save ? (Yes / No / Cancel)\n";

TEST(EditorClose, EachPlaceDecidesWhatACloseMeans) {
  struct {
    const char* what;
    std::vector<std::string> script;
    int status;
    std::string out_end;
    bool saved;
  } cases[] = {
      // Nothing has been edited at the start-up dialog: it ends the run.
      {"at the name prompt", {"key a", "close"}, 255, "Enter File Name: a\n^C\n", false},
      {"right after the name", {"line g.d32", "close"}, 255, "Enter File Name: g.d32\n^C\n", false},
      {"at Press ENTER",
       {"line g.d32", "key a", "close"},
       255,
       "Press ENTER to start\na\n^C\n",
       false},
      // While editing it is Esc: the save prompt comes, and Y saves.
      {"while editing", {"line g.d32", "line", "key Space", "close", "key Y"}, 0, Prompt, true},
      {"after the keys typed before it",
       {"line g.d32", "line", "key Right", "key Space", "close", "key Y"},
       0,
       Prompt,
       true},
      {"in the help screen",
       {"line g.d32", "line", "key Space", "key F1", "close", "key Y"},
       0,
       Prompt,
       true},
      {"in the all-graphs view",
       {"line g.d32", "line", "key Space", "key F2", "key x", "close", "key Y"},
       0,
       Prompt,
       true},
      // At the prompt the question is the way out: a close ends the run.
      {"at the save prompt",
       {"line g.d32", "line", "key Space", "key Esc", "close"},
       255,
       Prompt + "^C\n",
       false},
      {"twice", {"line g.d32", "line", "key Space", "close", "close"}, 255, Prompt + "^C\n", false},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    EditorRun run;
    auto result = run.Run(tc.script, {});
    EXPECT_EQ(result.status, tc.status);
    EXPECT_TRUE(result.out.ends_with(tc.out_end)) << result.out;
    EXPECT_EQ(run.Has("g.d32"), tc.saved);
  }
}

// A close that ends the message of a failed Y is answered by it: the
// question comes again.
TEST(EditorClose, AtAFailedSavesMessageItAsksAgain) {
  EditorRun run;
  auto result =
      run.Run({"line", "key Space", "key Esc", "key Y", "close", "key N"}, {"nodir/g.d32"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.ends_with("Press ENTER to continue\n\n" + Prompt)) << result.out;
}

}  // namespace
}  // namespace ostrovan::sprite
