// The packer on a disk in memory: a disk that fails under it leaves the old
// world and no temporary, and says so in the packer's own words.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"
#include "tools/squish92.h"

namespace ostrovan::tools {
namespace {

using testing::VirtualDisk;

TEST(PackFiles, AFailingDiskLeavesTheOldWorldAndNoTemporary) {
  struct Case {
    const char* what;
    std::function<void(VirtualDisk&)> fault;
    std::string failure;
  } cases[] = {
      {"fills up", [](VirtualDisk& d) { d.SetFreeSpace(64 * 1024); },
       "cannot write W.$$$: disk write error"},
      {"file-size limit", [](VirtualDisk& d) { d.SetFileSizeLimit(64 * 1024); },
       "cannot write W.$$$: disk write error"},
      {"write-protected", [](VirtualDisk& d) { d.FailWrite(1, 150); },
       "cannot write W.$$$: disk is write-protected"},
      {"creation refused", [](VirtualDisk& d) { d.RefuseCreate("W.$$$", 5); },
       "cannot write W.$$$: file access denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualDisk disk;
    for (const char* name : {"a", "b", "c"}) disk.AddFile(name, std::string(60000, name[0]));
    disk.AddFile("list", "a\r\nb\r\nc\r\n");
    disk.AddFile("W.$$$", "old world");
    const auto before = disk.Names();
    c.fault(disk);
    PackResult r = PackFiles(disk, "list", "W.$$$");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(disk.File("W.$$$"), "old world");
    EXPECT_EQ(disk.Names(), before);
  }
}

// The list is opened once and read from that open: a list that vanishes
// before it gets the packer's own message, one that vanishes after it is
// still read in full.
TEST(PackFiles, TheListIsOpenedOnce) {
  VirtualDisk gone;
  gone.AddFile("list", "a\r\n");
  gone.BeforeOpen("list", 1, [&] { gone.Remove("list"); });
  PackResult r = PackFiles(gone, "list", "W.$$$");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.failure, "cannot read list list: file not found");
  EXPECT_FALSE(gone.Has("W.$$$"));

  VirtualDisk later;
  later.AddFile("a", "AA");
  later.AddFile("list", "a\r\na\r\n");
  later.BeforeOpen("a", 1, [&] { later.Remove("list"); });
  r = PackFiles(later, "LIST", "W.$$$");
  EXPECT_TRUE(r.ok) << r.failure;
  EXPECT_EQ(r.files, 2);
  EXPECT_EQ(later.File("W.$$$"), testing::PackedRecord("AA") + testing::PackedRecord("AA"));
  EXPECT_EQ(later.read, (std::vector<std::string>{"list", "a", "a"}));
}

}  // namespace
}  // namespace ostrovan::tools
