// The graph file changed by someone else between the start-up dialog's
// existence test and the load: the machine below acts at the moment the
// dialog has said "File exists" and has not yet loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common/dos_error.h"
#include "pc/script.h"
#include "pc/script_machine.h"
#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "tests/sprite/picture.h"
#include "tests/support/support.h"

namespace ostrovan::sprite {
namespace {

namespace fs = std::filesystem;
using ostrovan::testing::TempDir;
using ostrovan::testing::WriteFile;

class ActAfterExistenceTest : public pc::ScriptMachine {
 public:
  ActAfterExistenceTest(std::function<void()> act)
      : ScriptMachine(pc::ParseScript("line\n").steps), act_(std::move(act)) {}
  void WriteText(std::string_view text) override {
    ScriptMachine::WriteText(text);
    if (text == "File exists\n") act_();
  }

 private:
  std::function<void()> act_;
};

std::string FileOf(const std::vector<Picture>& graphs) {
  std::string bytes(GraphSize == 32 ? 128 : 0, '\0');
  for (const Picture& p : graphs) bytes += RecordOf(p);
  return bytes;
}

struct Outcome {
  int stop = 0;  // the run-time error the dialog stopped with, 0 when none
  std::string err;
  std::unique_ptr<EditorState> ed = std::make_unique<EditorState>();
};

Outcome StartUp(const fs::path& file, std::function<void()> act) {
  Outcome o;
  ActAfterExistenceTest m(std::move(act));
  ::testing::internal::CaptureStderr();
  try {
    o.ed->GraphDisk = &HostDisk();
    StartUpDialog(*o.ed, m, file.string());
  } catch (const ProgramStop& stop) {
    o.stop = stop.status;
  }
  o.err = ::testing::internal::GetCapturedStderr();
  return o;
}

TEST(StartUpRace, FileGoneBeforeTheLoadStopsWithItsError) {
  struct {
    const char* name;
    std::function<void(const fs::path&)> change;
    int error;
    const char* description;
  } cases[] = {
      {"removed", [](const fs::path& f) { fs::remove(f); }, 2, "file not found"},
      {"replaced by a directory",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       5, "file access denied"},
      {"its directory removed", [](const fs::path& f) { fs::remove_all(f.parent_path()); }, 3, "path not found"},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    TempDir dir;
    fs::create_directory(dir / "sub");
    const fs::path file = dir / "sub" / "g.d32";
    WriteFile(file, FileOf({{{1, 1}}}));
    Outcome o = StartUp(file, [&] { tc.change(file); });
    EXPECT_EQ(o.stop, tc.error);
    EXPECT_EQ(o.err, "Runtime error " + std::to_string(tc.error) + ": " + tc.description + " " + file.string() + "\n");
  }
}

// Whatever is there at the moment of the load is what the editor holds.
TEST(StartUpRace, FileReplacedBeforeTheLoadGivesTheNewContents) {
  struct {
    const char* name;
    std::function<void(const TempDir&)> change;
  } cases[] = {
      {"rewritten shorter", [](const TempDir& d) { WriteFile(d / "g.d32", FileOf({{{5, 6}}})); }},
      {"renamed over",
       [](const TempDir& d) {
         WriteFile(d / "new", FileOf({{{5, 6}}}));
         fs::rename(d / "new", d / "g.d32");
       }},
      {"read-only replacement",
       [](const TempDir& d) {
         fs::remove(d / "g.d32");
         WriteFile(d / "g.d32", FileOf({{{5, 6}}}));
         ostrovan::testing::MakeReadOnly(d / "g.d32");
       }},
  };
  for (auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    TempDir dir;
    WriteFile(dir / "g.d32", FileOf({{{1, 1}}, {{2, 2}}, {{3, 3}}}));
    Outcome o = StartUp(dir / "g.d32", [&] { tc.change(dir); });
    EXPECT_EQ(o.stop, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.ed->EditGrid, GridOf({{5, 6}}));
    EXPECT_TRUE(GraphEmpty(*o.ed, 1));
    EXPECT_TRUE(GraphEmpty(*o.ed, 2));
  }
}

}  // namespace
}  // namespace ostrovan::sprite
