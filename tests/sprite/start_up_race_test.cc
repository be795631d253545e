// The graph file changed by someone else between the start-up dialog's
// existence test and the load: the disk below makes the change just before
// the load opens the file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/dos_error.h"
#include "pc/script.h"
#include "pc/script_machine.h"
#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "tests/sprite/picture.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan::sprite {
namespace {

using ostrovan::testing::VirtualDisk;

struct StartUpOutcome {
  testing::Outcome run;
  std::unique_ptr<EditorState> ed = std::make_unique<EditorState>();
};

// Starts up on `file`, with `change` made before the second open of it (the
// first is the existence test).
StartUpOutcome StartUp(VirtualDisk& disk, const std::string& file, std::function<void()> change) {
  StartUpOutcome o;
  disk.BeforeOpen(file, 2, std::move(change));
  pc::ScriptMachine m(pc::ParseScript("line\n").steps, disk);
  o.ed->GraphDisk = &disk;
  o.run = testing::RunInProcess([&] {
    StartUpDialog(*o.ed, m, file);
    return 0;
  });
  return o;
}

TEST(StartUpRace, FileGoneBeforeTheLoadStopsWithItsError) {
  struct {
    const char* name;
    std::function<void(VirtualDisk&)> change;
    int error;
    const char* description;
  } cases[] = {
      {"removed", [](VirtualDisk& d) { d.Remove("sub/g.d32"); }, 2, "file not found"},
      {"replaced by a directory",
       [](VirtualDisk& d) {
         d.Remove("sub/g.d32");
         d.AddDirectory("sub/g.d32");
       },
       5, "file access denied"},
      {"its directory removed", [](VirtualDisk& d) { d.Remove("sub"); }, 3, "path not found"},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    VirtualDisk disk;
    disk.AddFile("sub/g.d32", GraphFileOf({{{1, 1}}}));
    StartUpOutcome o = StartUp(disk, "sub/g.d32", [&] { tc.change(disk); });
    EXPECT_EQ(o.run.status, tc.error);
    EXPECT_EQ(o.run.err,
              "Runtime error " + std::to_string(tc.error) + ": " + tc.description + " sub/g.d32\n");
  }
}

// Whatever is there at the moment of the load is what the editor holds.
TEST(StartUpRace, FileReplacedBeforeTheLoadGivesTheNewContents) {
  for (bool read_only : {false, true}) {
    SCOPED_TRACE(read_only);
    VirtualDisk disk;
    disk.AddFile("g.d32", GraphFileOf({{{1, 1}}, {{2, 2}}, {{3, 3}}}));
    StartUpOutcome o = StartUp(disk, "g.d32", [&] {
      disk.AddFile("G.D32", GraphFileOf({{{5, 6}}}), read_only);
    });
    EXPECT_EQ(o.run.status, 0);
    EXPECT_EQ(o.run.err, "");
    EXPECT_EQ(o.ed->EditGrid, GridOf({{5, 6}}));
    EXPECT_TRUE(GraphEmpty(*o.ed, 1));
    EXPECT_TRUE(GraphEmpty(*o.ed, 2));
  }
}

}  // namespace
}  // namespace ostrovan::sprite
