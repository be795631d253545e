// The converter on a disk in memory: every way a write can fail, and what it
// leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_error.h"
#include "level/level_converter.h"
#include "tests/level/level_texts.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan::level {
namespace {

using testing::VirtualDisk;

testing::Outcome Convert(VirtualDisk& disk, std::string_view name) {
  return testing::RunInProcess([&] {
    LevelConverter lc(disk);
    return ConvertLevel(disk, lc, name);
  });
}

TEST(ConvertLevel, ReadsTheInputFoundIgnoringCaseAndWritesTheLevel) {
  VirtualDisk disk;
  const std::string level = testing::Bytes(3, LevelLength);
  disk.AddFile("Levels/title.9xz", "header" + Marker + level + "rest");
  testing::Outcome o = Convert(disk, "LEVELS\\TITLE.9XZ");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(disk.File("LEVELS\\TITLE.LVL"), std::string(2, '\0') + level);
  // Written under a name of its own, then put in place.
  EXPECT_EQ(disk.created, std::vector<std::string>{"Levels/ZAMBRIL.$$$"});
  EXPECT_EQ(disk.Names(),
            (std::vector<std::string>{"Levels/", "Levels/TITLE.LVL", "Levels/title.9xz"}));
}

// Whatever stops the output, the .LVL is written beside the old one, which
// stays as it was; nothing half-written is left; the console shows no step
// after the failure.
TEST(ConvertLevel, AFailingOutputStopsWithItsErrorAndLeavesTheOldLvl) {
  const std::string reading = Banner + "Reading :L.9XZ\n";
  const std::string started = reading + "Starting extracting the level...\n";
  struct Case {
    const char* what;
    std::function<void(VirtualDisk&)> fault;
    int status;
    std::string out;
  } cases[] = {
      {"full at the first write", [](VirtualDisk& d) { d.FailWrite(1, 101); }, 101, reading},
      {"write-protected", [](VirtualDisk& d) { d.FailWrite(1, 150); }, 150, reading},
      {"fills up in the level", [](VirtualDisk& d) { d.SetFreeSpace(4096); }, 101, started},
      {"a file-size limit", [](VirtualDisk& d) { d.SetFileSizeLimit(1000); }, 101, started},
      {"creation refused", [](VirtualDisk& d) { d.RefuseCreate("L.LVL", 5); }, 5, reading},
      // Only the sync before the .LVL is put in place can catch this.
      {"full only when flushed", [](VirtualDisk& d) { d.SetFreeSpaceFoundAtSync(100); }, 101,
       started},
  };
  const std::string input = Marker + testing::Bytes(7, LevelLength);
  const std::string old = "an earlier level";
  for (const Case& c : cases) {
    for (bool had_old : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (had_old ? " over an old .LVL" : ""));
      VirtualDisk disk;
      disk.AddFile("L.9XZ", input);
      if (had_old) disk.AddFile("L.LVL", old);
      const auto before = disk.Names();
      c.fault(disk);
      testing::Outcome o = Convert(disk, "L.9XZ");
      EXPECT_EQ(o.status, c.status);
      EXPECT_EQ(o.out, c.out);
      EXPECT_EQ(o.err, "Runtime error " + std::to_string(c.status) + ": " +
                           std::string(DescribeError(c.status)) + " L.LVL\n");
      EXPECT_EQ(disk.Names(), before);
      if (had_old) {
        EXPECT_EQ(disk.File("L.LVL"), old);
      }
      EXPECT_EQ(disk.File("L.9XZ"), input);
    }
  }
}

}  // namespace
}  // namespace ostrovan::level
