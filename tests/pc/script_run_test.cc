// The script machine as the editor meets it: what a bad script does.
#include <gtest/gtest.h>

#include "tests/support/support.h"

namespace ostrovan::pc {
namespace {

using ostrovan::testing::RunOptions;
using ostrovan::testing::TempDir;

// The fourth line, "key Nope", names no key; status 2, its line number in the error text and empty
// output show the whole script is checked before any step reaches the editor, so the valid first
// line types nothing.
TEST(ScriptRun, MalformedLineStopsBeforeAnythingRuns) {
  TempDir dir;
  ostrovan::testing::WriteFile(dir / "s.txt", "line g.d32\n# fine so far\n\nkey Nope\nkey Esc\n");
  RunOptions options;
  options.cwd = dir.path();
  options.env = {{"SPRITE_SCRIPT", "s.txt"}};
  auto result = ostrovan::testing::Run(EDITOR_PROGRAM, {}, options);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("line 4"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

// A script file that does not exist gives status 1, unlike the 2 of a malformed one, and the error
// names the file.
TEST(ScriptRun, MissingScriptIsReported) {
  TempDir dir;
  RunOptions options;
  options.cwd = dir.path();
  options.env = {{"SPRITE_SCRIPT", "nothing.txt"}};
  auto result = ostrovan::testing::Run(EDITOR_PROGRAM, {}, options);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("nothing.txt"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace ostrovan::pc
