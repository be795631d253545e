// The backup and the save on a disk that fills up, run in process on a disk
// in memory: the backup comes first, and whichever of the two does not fit,
// the old file stays and nothing half-written is left.
#include <gtest/gtest.h>

#include <memory>

#include "pc/script.h"
#include "pc/script_machine.h"
#include "sprite/main_loop.h"
#include "tests/sprite/picture.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan::sprite {
namespace {

using ostrovan::testing::VirtualDisk;

TEST(SaveBackupOnDisk, WhateverDoesNotFitTheOldFileStays) {
  const std::string old = GraphFileOf({{{0, 0}}});
  struct {
    const char* what;
    std::int64_t free;
    std::string failed;
    std::vector<std::string> left;
  } cases[] = {
      {"no room for the backup", std::int64_t(old.size()) - 1, "g.d32.bak", {"g.d32"}},
      {"room for the backup only", std::int64_t(old.size()), "g.d32", {"g.d32", "g.d32.bak"}},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    VirtualDisk disk;
    disk.AddFile("g.d32", old);
    disk.SetFreeSpace(tc.free);
    pc::ScriptMachine m(
        pc::ParseScript("line\nkey +\nkey Space\nkey S\nline\nkey Esc\nkey N\n").steps, disk);
    auto ed = std::make_unique<EditorState>();
    testing::Outcome run = testing::RunInProcess([&] { return RunEditor(*ed, m, disk, "g.d32"); });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Runtime error 101: disk write error " + tc.failed +
                           "\nPress ENTER to continue\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(disk.File("g.d32"), old);
    if (disk.Has("g.d32.bak")) {
      EXPECT_EQ(disk.File("g.d32.bak"), old);
    }
    EXPECT_EQ(disk.Names(), tc.left);
  }
}

TEST(SaveBackupOnDisk, OnlyTheFirstSaveKeepsABackup) {
  // Space sets (0,0), which the file does not hold: each save writes bytes
  // of its own, so a backup made again at the second save would show.
  const std::string old = GraphFileOf({{{1, 1}}});
  VirtualDisk disk;
  disk.AddFile("g.d32", old);
  disk.AddFile("g.d32.bak", "an older backup");
  pc::ScriptMachine m(
      pc::ParseScript("line\nkey Space\nkey S\nkey H\nkey S\nkey Esc\nkey N\n").steps, disk);
  auto ed = std::make_unique<EditorState>();
  testing::Outcome run = testing::RunInProcess([&] { return RunEditor(*ed, m, disk, "g.d32"); });
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(disk.File("g.d32.bak"), old);
  EXPECT_NE(disk.File("g.d32"), old);
  EXPECT_EQ(disk.Names(), (std::vector<std::string>{"g.d32", "g.d32.bak"}));
}

}  // namespace
}  // namespace ostrovan::sprite
