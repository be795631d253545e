// --help and --version as the only argument: every program answers on
// standard output with status 0, creates nothing and opens no window; with
// anything beside them the program goes its own way.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/support.h"

namespace ostrovan::testing {
namespace {

namespace fs = std::filesystem;

const char* const Programs[] = {"Vorpane",    "ZAMBRIL", "sprite32", "sprite16",
                                "graphsheet", "doscmd",  "squish92"};

// No display and no script: an editor that went on to open its window would
// fail instead of answering.
RunResult RunIn(const TempDir& dir, const std::string& program,
                const std::vector<std::string>& args) {
  RunOptions options;
  options.cwd = dir.path();
  options.unset_env = {"DISPLAY", "WAYLAND_DISPLAY", "SPRITE_SCRIPT", "COMSPEC"};
  return Run((fs::path(PROGRAMS_DIR) / program).string(), args, options);
}

bool Empty(const TempDir& dir) {
  return fs::is_empty(dir.path());
}

class HelpAndVersion : public ::testing::TestWithParam<const char*> {
 protected:
  TempDir dir;
};

TEST_P(HelpAndVersion, HelpIsTheUsageOnStandardOutput) {
  const std::string program = GetParam();
  RunResult r = RunIn(dir, program, {"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("usage: " + program + " ")) << r.out;
  EXPECT_TRUE(r.out.ends_with("\n"));
  EXPECT_TRUE(Empty(dir));
}

TEST_P(HelpAndVersion, VersionIsTheProjectVersion) {
  const std::string program = GetParam();
  RunResult r = RunIn(dir, program, {"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, program + " " + PROJECT_VERSION + "\n");
  EXPECT_TRUE(Empty(dir));
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, HelpAndVersion, ::testing::ValuesIn(Programs));

// Only as the sole argument: beside another one, each is the program's own
// argument as before.
TEST(HelpAndVersionAlone, BesideAnotherArgumentItIsNotAnswered) {
  TempDir dir;
  RunResult r = RunIn(dir, "squish92", {"--help", "x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  r = RunIn(dir, "graphsheet", {"--version", "x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("graphsheet: unknown command --version")) << r.err;
  r = RunIn(dir, "doscmd", {"--help", "--version"});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.out.starts_with("usage: doscmd \"/C")) << r.out;
}

}  // namespace
}  // namespace ostrovan::testing
