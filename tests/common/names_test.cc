/*
 * Tests two name helpers: StripExtension keeps what comes before the first dot of the whole
 * string, and FileExists asks the host disk whether a regular file answers a name, in any case and
 * read-only or not.
 */
#include "common/names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/disk.h"
#include "tests/support/support.h"

namespace ostrovan {
namespace {

// The first dot counts even inside a directory part, so "..\LEVEL1.9XZ" gives "" and
// "old.dir\world" gives "old".
TEST(StripExtension, Table) {
  struct Case {
    const char* name;
    const char* stripped;
  } cases[] = {
      {"LEVEL1.9XZ", "LEVEL1"},
      {"level1.9xz", "level1"},
      {"LEVEL1", "LEVEL1"},
      {"A.B.C", "A"},
      {"..\\LEVEL1.9XZ", ""},
      {"old.dir\\world", "old"},
      {"LEVELS\\L1.89Z", "LEVELS\\L1"},
      {".hidden", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripExtension(c.name), c.stripped) << c.name;
}

TEST(FileExists, CountsReadOnlyFilesButNotDirectories) {
  testing::TempDir dir;
  testing::WriteFile(dir / "Script.WLD", "");
  testing::WriteFile(dir / "ro.wld", "");
  testing::MakeReadOnly(dir / "ro.wld");
  std::filesystem::create_directory(dir / "sub.wld");
  EXPECT_TRUE(FileExists(HostDisk(), (dir / "SCRIPT.WLD").string()));
  EXPECT_TRUE(FileExists(HostDisk(), (dir / "ro.wld").string()));
  EXPECT_FALSE(FileExists(HostDisk(), (dir / "sub.wld").string()));
  EXPECT_FALSE(FileExists(HostDisk(), (dir / "none.wld").string()));
  EXPECT_FALSE(FileExists(HostDisk(), ""));
}

}  // namespace
}  // namespace ostrovan
