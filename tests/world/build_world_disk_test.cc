// The world builder on a disk in memory: what a full or write-protected disk,
// and a LOAD file that changes under the builder, make of a build.
#include <gtest/gtest.h>

#include <string>

#include "common/dos_error.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"
#include "world/driver.h"
#include "world/staging.h"

namespace ostrovan::world {
namespace {

using testing::Bytes;
using testing::VirtualDisk;

testing::Outcome Build(VirtualDisk& disk, const std::vector<std::string>& parameters) {
  return testing::RunInProcess([&] {
    static WorldDescription world;
    return BuildWorld(disk, world, parameters);
  });
}

// Every file the builder writes, failing at its first write: the run stops
// with the error and the name, before any outside program runs.
TEST(BuildWorldOnADisk, AFailingWriteStopsTheBuildWithItsError) {
  const std::string names[] = {"FILE0.$$$", "A.$$$", "os.h", "filelist.$$$", "w.ASM"};
  for (int error : {101, 150}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name + " " + std::to_string(error));
      VirtualDisk disk;
      disk.AddFile("a.92p", Bytes(0, 90));
      disk.AddFile("w.WLD", "GRPH g\r\nJUMP 1\r\nLOAD a.92p\r\nSTOS x\r\n");
      disk.FailWrite(1, error, name);
      testing::Outcome o = Build(disk, {"w", "b"});
      EXPECT_EQ(o.status, error);
      EXPECT_EQ(o.err, "Runtime error " + std::to_string(error) + ": " +
                           std::string(DescribeError(error)) + " " + name + "\n");
      EXPECT_EQ(o.out.find("Starting"), std::string::npos) << o.out;
      EXPECT_EQ(disk.File("a.92p"), Bytes(0, 90));
    }
  }
}

// The staged copy holds every byte that fitted, whether the disk copies the
// file itself or the builder copies it through its buffer.
TEST(BuildWorldOnADisk, ADiskThatFillsUpDuringStagingKeepsWhatFitted) {
  const std::string load = Bytes(7, 300 * 1024);
  for (bool copy_in_disk : {true, false}) {
    SCOPED_TRACE(copy_in_disk);
    VirtualDisk disk;
    disk.SetCopyInDisk(copy_in_disk);
    disk.AddFile("big.9xz", load);
    disk.AddFile("w.WLD", "GRPH g\r\nLOAD big.9xz\r\n");
    disk.SetFreeSpace(160 * 1024);
    testing::Outcome o = Build(disk, {"w", "b"});
    EXPECT_EQ(o.status, 101);
    EXPECT_EQ(o.err, "Runtime error 101: disk write error BIG.$$$\n");
    EXPECT_TRUE(o.out.ends_with("Creating BIG.$$$\n")) << o.out;
    EXPECT_EQ(disk.File("BIG.$$$"), load.substr(86, 160 * 1024));
    EXPECT_EQ(disk.File("big.9xz"), load);
  }
}

TEST(BuildWorldOnADisk, ACreateThatIsRefusedStopsWithItsError) {
  for (int error : {3, 5}) {
    VirtualDisk disk;
    disk.AddFile("w.WLD", "GRPH g\r\nNODL\r\n");
    disk.RefuseCreate("filelist.$$$", error);
    testing::Outcome o = Build(disk, {"w", "b"});
    EXPECT_EQ(o.status, error);
    EXPECT_TRUE(o.out.ends_with("Making FileList.par for squish92 -n\n")) << o.out;
    EXPECT_FALSE(disk.Has("filelist.$$$"));
  }
}

// A LOAD file that changes between staging's existence test and its open:
// staging stops with the error of what it finds, or stages what is there now,
// and leaves every other file alone.
struct StagingChange {
  const char* what;
  std::function<void(VirtualDisk&)> change;
  int status;  // -1: staging went through
  std::string staged;
};

TEST(StagingOnADisk, ALoadFileThatChangesBeforeItsOpen) {
  const StagingChange cases[] = {
      {"removed", [](VirtualDisk& d) { d.Remove("LVL.92P"); }, 2, ""},
      {"a directory now",
       [](VirtualDisk& d) {
         d.Remove("LVL.92P");
         d.AddDirectory("LVL.92P");
       },
       5, ""},
      {"other bytes now", [](VirtualDisk& d) { d.AddFile("LVL.92P", Bytes(100, 120)); }, -1,
       Bytes(186, 34) + std::string(28, '\xff')},
  };
  for (const StagingChange& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualDisk disk;
    disk.AddFile("LVL.92P", Bytes(0, 200));
    disk.AddFile("bystander.dat", "stays");
    // The first open is the existence test, the second the copy's.
    disk.BeforeOpen("LVL.92P", 2, [&] { c.change(disk); });
    WorldDescription world;
    world.EntryCount = 1;
    world.EntryKind[0] = LoadEntry;
    world.EntryName[0] = std::string_view("LVL.92P");
    testing::Outcome o = testing::RunInProcess([&] {
      StageLoadEntries(disk, world);
      return -1;
    });
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.out, "Creating LVL.$$$\n");
    if (c.status > 0) {
      EXPECT_EQ(o.err, "Runtime error " + std::to_string(c.status) + ": " +
                           std::string(DescribeError(c.status)) + " LVL.92P\n");
      EXPECT_FALSE(disk.Has("LVL.$$$"));
    } else {
      EXPECT_EQ(disk.File("LVL.$$$"), c.staged);
    }
    EXPECT_EQ(disk.File("bystander.dat"), "stays");
  }
}

}  // namespace
}  // namespace ostrovan::world
