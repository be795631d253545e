// The converter on a disk in memory: every way a write can fail, and what it
// leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_error.h"
#include "level/level_converter.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan::level {
namespace {

using testing::VirtualDisk;

const std::string kBanner =
    "Convert a 92P/9XZ/89Z level-file to LVL File for Ostrovan\n"
    "Version 1.00 by Korvanek\n"
    "\n";
const std::string kMarker(10, '\x98');

testing::Outcome Convert(VirtualDisk& disk, std::string_view name) {
  return testing::RunInProcess([&] {
    LevelConverter lc(disk);
    return ConvertLevel(disk, lc, name);
  });
}

TEST(ConvertLevel, ReadsTheInputFoundIgnoringCaseAndWritesTheLevel) {
  VirtualDisk disk;
  const std::string level = testing::Bytes(3, LevelLength);
  disk.AddFile("Levels/title.9xz", "header" + kMarker + level + "rest");
  testing::Outcome o = Convert(disk, "LEVELS\\TITLE.9XZ");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(disk.File("LEVELS\\TITLE.LVL"), std::string(2, '\0') + level);
  EXPECT_EQ(disk.created, std::vector<std::string>{"Levels/TITLE.LVL"});
}

// Whatever stops the output, the bytes before it are on the disk and the
// console shows no step after it.
TEST(ConvertLevel, AFailingOutputStopsWithItsErrorAndKeepsWhatWasWritten) {
  const std::string level = testing::Bytes(7, LevelLength);
  const std::string lvl = std::string(2, '\0') + level;
  const std::string started = kBanner + "Reading :L.9XZ\nStarting extracting the level...\n";
  struct Case {
    const char* what;
    std::function<void(VirtualDisk&)> fault;
    int status;
    std::string out;
    std::string kept;  // the .LVL's bytes afterwards; "-" for no file
  } cases[] = {
      {"full at the first write", [](VirtualDisk& d) { d.FailWrite(1, 101); }, 101,
       kBanner + "Reading :L.9XZ\n", ""},
      {"write-protected", [](VirtualDisk& d) { d.FailWrite(1, 150); }, 150,
       kBanner + "Reading :L.9XZ\n", ""},
      {"fills up in the level", [](VirtualDisk& d) { d.SetFreeSpace(4096); }, 101, started,
       lvl.substr(0, 4096)},
      {"a file-size limit", [](VirtualDisk& d) { d.SetFileSizeLimit(1000); }, 101, started,
       lvl.substr(0, 1000)},
      {"creation refused", [](VirtualDisk& d) { d.RefuseCreate("L.LVL", 5); }, 5,
       kBanner + "Reading :L.9XZ\n", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualDisk disk;
    disk.AddFile("L.9XZ", kMarker + level);
    c.fault(disk);
    testing::Outcome o = Convert(disk, "L.9XZ");
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, "Runtime error " + std::to_string(c.status) + ": " +
                         std::string(DescribeError(c.status)) + " L.LVL\n");
    if (c.kept == "-") EXPECT_FALSE(disk.Has("L.LVL"));
    else EXPECT_EQ(disk.File("L.LVL"), c.kept);
    EXPECT_EQ(disk.File("L.9XZ"), kMarker + level);
  }
}

}  // namespace
}  // namespace ostrovan::level
