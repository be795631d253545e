// The script backend works on the disk it is given: the script is read from
// it and shots and titles are written to it, never to the host around it.
#include <gtest/gtest.h>

#include "common/dos_error.h"
#include "pc/open_machine.h"
#include "pc/script_machine.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan::pc {
namespace {

struct ScriptDisk : testing::InTempDirTest {};

TEST_F(ScriptDisk, ScriptShotsAndTitlesStayOnTheGivenDisk) {
  testing::VirtualDisk disk;
  disk.AddFile("RUN.SCR", "title t.txt\nline\nshot s.txt\n");
  testing::Outcome run = testing::RunInProcess([&] {
    auto m = OpenScriptMachine(disk, "run.scr", "sprite32");
    if (!m) return 1;
    m->WriteText("hello");
    m->ReadLine(10);
    return 0;  // the machine's end takes the shot that is left
  });
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(disk.File("t.txt"), "sprite32\n");
  EXPECT_EQ(disk.File("s.txt").substr(0, 6), "hello\n");
  // The host's current directory has none of it.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(ScriptDisk, AScriptMissingFromTheDiskIsSaidAndGivesNoMachine) {
  testing::VirtualDisk disk;
  testing::Outcome run =
      testing::RunInProcess([&] { return OpenScriptMachine(disk, "none.scr", "x") ? 0 : 1; });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "SPRITE_SCRIPT none.scr: file not found\n");
}

}  // namespace
}  // namespace ostrovan::pc
