// Yes at the save question with an empty graph before graphs that hold
// pictures: the file stops at the empty graph, so ending there would lose
// the pictures behind it. The editor says which and goes on editing.
#include <gtest/gtest.h>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

const std::string Program = GraphSize == 32 ? "sprite32" : "sprite16";
const std::string Prompt = "Save ? (Yes / No / Cancel)\n";
const std::string LeftOut = "graphs 1-2 not saved: graph 0 is empty\n";

// Graph 0 left empty, a dot drawn in graphs 1 and 2, then Esc and Y.
const std::vector<std::string> DrawBehindAnEmptyGraph = {
    "line", "key +", "key Space", "key +", "key Space", "key Esc", "key Y"};

std::vector<std::string> Then(std::vector<std::string> script,
                              const std::vector<std::string>& more) {
  script.insert(script.end(), more.begin(), more.end());
  return script;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(EditorLeaving, YesThatWouldLosePicturesSaysWhichAndGoesOnEditing) {
  EditorRun run;
  // Enter ends the message; the title is read in the editing screen it
  // goes back to, where D takes the empty graph away and Y then ends.
  auto result =
      run.Run(Then(DrawBehindAnEmptyGraph, {"line", "title t.txt", "key D", "key Esc", "key Y"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find(Prompt + LeftOut + "Press ENTER to continue\n\n"), std::string::npos)
      << result.out;
  EXPECT_EQ(Count(result.out, Prompt), 2u) << result.out;
  // Back at graph 0, the note of the cut save in the title as after key S.
  EXPECT_EQ(run.File("t.txt"),
            Program + " - g.d32 - graph 0 - modified - saved 0 graphs - " + LeftOut);
  // Every picture was still there for the save that ended the run.
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}}, {{0, 0}}}));
}

TEST(EditorLeaving, TheFileIsWrittenAsTheFormatSaysMeanwhile) {
  EditorRun run;
  // The message waits; the script running out there is Ctrl-Break.
  auto result = run.Run(DrawBehindAnEmptyGraph);
  EXPECT_EQ(result.status, 255);
  EXPECT_TRUE(result.out.ends_with(Prompt + LeftOut + "Press ENTER to continue\n^C\n"))
      << result.out;
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({}));
}

// A close that ends the message is answered by it: editing goes on, in
// graphics mode, with no second question.
TEST(EditorLeaving, ACloseEndsTheMessageOnly) {
  EditorRun run;
  auto result = run.Run(Then(DrawBehindAnEmptyGraph, {"close", "shot s.pgm", "key Esc", "key N"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(Shot(run.File("s.pgm")).Valid()) << "not back in the editing screen";
  EXPECT_EQ(Count(result.out, Prompt), 2u) << result.out;
}

// A save that keeps every picture still ends the run at once.
TEST(EditorLeaving, YesThatKeepsEveryPictureEnds) {
  EditorRun run;
  auto result = run.Run({"line", "key Space", "key +", "key Space", "key Esc", "key Y"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.ends_with(Prompt)) << result.out;
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}}, {{0, 0}}}));
}

}  // namespace
}  // namespace ostrovan::sprite
