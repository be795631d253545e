// The backup: the first save of a session that replaces a file keeps the
// file's previous bytes as NAME.bak, through the built editor.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {
namespace {

const std::string Old = GraphFileOf({{{0, 0}}});

TEST(EditorBackup, FirstSaveKeepsTheOldBytesAndLaterSavesKeepTheBackup) {
  // Not a graph file at all: a world script opened by mistake.
  const std::string world = "GRPH graph.d32\r\nNAME my world\r\n";
  struct {
    const char* what;
    std::string old;
    std::vector<std::string> keys;
  } cases[] = {
      {"S, then S again",
       Old,
       {"key Right", "key Space", "key S", "key Right", "key Space", "key S", "key Esc", "key N"}},
      {"Y at the prompt", Old, {"key Right", "key Space", "key Esc", "key Y"}},
      {"a world script saved as graphs",
       world,
       {"key Space", "key S", "key W", "key S", "key Esc", "key N"}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    EditorRun run;
    run.Put("g.d32", tc.old);
    run.Put("g.d32.bak", "an older backup");
    std::vector<std::string> script = {"line"};
    script.insert(script.end(), tc.keys.begin(), tc.keys.end());
    auto result = run.Run(script);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.File("g.d32.bak"), tc.old);
    EXPECT_NE(run.File("g.d32"), tc.old);
  }
}

TEST(EditorBackup, NothingIsKeptWhenNothingIsReplaced) {
  EditorRun run;
  // The file this session made is not backed up by its second save.
  auto result = run.Run(
      {"line", "key Space", "key S", "key Right", "key Space", "key S", "key Esc", "key N"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(run.File("g.d32"), GraphFileOf({{{0, 0}, {1, 0}}}));
  EXPECT_FALSE(run.Has("g.d32.bak"));
}

// A device holds no file to keep. Reached through a link in a directory
// where a backup could be written, so that one would show.
TEST(EditorBackup, NoBackupOfADevice) {
  EditorRun run;
  std::filesystem::create_symlink("/dev/null", run.dir / "g.d32");
  auto result = run.Run({"line", "key Space", "key S", "key Esc", "key N"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_FALSE(run.Has("g.d32.bak"));
  EXPECT_TRUE(std::filesystem::is_symlink(run.dir / "g.d32"));
}

// A backup that cannot be written is a failed save: the message names it,
// and the file is not touched. The next save tries the backup again.
TEST(EditorBackup, BackupThatCannotBeWrittenStopsTheSave) {
  EditorRun run;
  run.Put("g.d32", Old);
  run.Put("g.d32.bak", "read-only backup");
  ostrovan::testing::MakeReadOnly(run.dir / "g.d32.bak");
  auto result = run.Run(
      {"line", "key Right", "key Space", "key S", "line", "key S", "line", "key Esc", "key N"});
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string report =
      "Runtime error 5: file access denied g.d32.bak\nPress ENTER to continue\n";
  std::size_t first = result.out.find(report);
  ASSERT_NE(first, std::string::npos) << result.out;
  EXPECT_NE(result.out.find(report, first + 1), std::string::npos) << result.out;
  EXPECT_EQ(run.File("g.d32"), Old);
  EXPECT_EQ(run.File("g.d32.bak"), "read-only backup");
}

}  // namespace
}  // namespace ostrovan::sprite
