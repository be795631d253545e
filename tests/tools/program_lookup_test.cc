// How the interpreter finds the program a command names, on a disk in memory.
#include "tools/program_lookup.h"

#include <gtest/gtest.h>

#include "tests/support/virtual_disk.h"

namespace ostrovan::tools {
namespace {

TEST(FindProgram, LooksHereThenAlongTheSearchPath) {
  testing::VirtualDisk disk;
  disk.AddProgram("build");
  disk.AddProgram("bin/squish92");
  disk.AddProgram("bin/tool");
  disk.AddProgram("usr/tool");
  disk.AddFile("bin/notes", "not a program");
  disk.AddProgram("usr/notes");
  disk.AddDirectory("bin/dir");
  disk.AddProgram("usr/dir");
  disk.AddProgram("sub/run");
  const std::vector<std::string> path = {"bin", "usr"};
  const struct {
    const char* name;
    const char* found;
  } cases[] = {
      {"build", "build"},            // the current directory first
      {"BUILD", "build"},            // in any letter case
      {"squish92", "bin/squish92"},  // then the search path
      {"tool", "bin/tool"},          // in its order
      {"notes", "usr/notes"},        // a file that is no program sends the search on
      {"dir", "usr/dir"},            // and so does a directory
      {"sub\\RUN", "sub/run"},       // a directory part: that place only
      {"sub/tool", ""},
      {"run", ""},
      {"nothing", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FindProgram(disk, c.name, path), c.found) << c.name;
  EXPECT_EQ(FindProgram(disk, "tool", {"usr", "bin"}), "usr/tool");
  EXPECT_EQ(FindProgram(disk, "tool", {}), "");
}

}  // namespace
}  // namespace ostrovan::tools
