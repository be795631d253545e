// Whole builds with the shipped command interpreter and packer: what the build
// command finds on disk, the packed world, and what is left afterwards.
#include <sys/stat.h>

#include "tests/world/vorpane_fixture.h"

namespace ostrovan::world {
namespace {

using testing::PackedRecord;

// Stands in for the user's assembler and linker: notes what it found and keeps
// a copy of the packed world, which the clean-up deletes.
const char kBuildCommand[] =
    "#!/bin/sh\n"
    "for f in \"$1.ASM\" \"$1.\\$\\$\\$\" os.h; do\n"
    "  if [ -f \"$f\" ]; then echo \"$f $(wc -c < \"$f\")\"; else echo \"$f missing\"; fi\n"
    "done > built.log\n"
    "cp \"$1.\\$\\$\\$\" packed.bin 2>/dev/null\n"
    "echo leftover > \"$1.INC\"\n";

class VorpaneToolsTest : public VorpaneTest {
 protected:
  testing::RunResult Build(const std::vector<std::string>& args) {
    testing::RunOptions options;
    options.cwd = work_;
    std::string bin = std::filesystem::path(SQUISH92_PROGRAM).parent_path().string();
    options.env = {{"COMSPEC", DOSCMD_PROGRAM}, {"PATH", bin + ":/usr/bin:/bin"}};
    return testing::Run(VORPANE_PROGRAM, args, options);
  }

  void WriteWorld(const std::string& extra) {
    Write("DEMO.WLD",
          "GRPH graph.d32\r\nNAME demo\r\nPLAY intro.dat\r\nLOAD title.9xz\r\nJUMP 3\r\n"
          "STOS abc\r\n" + extra);
    Write("graph.d32", std::string(128, '\0') + std::string(128, '\x5a'));
    Write("intro.dat", "hello");
    std::string title(86, 'h');
    title += "level";
    Write("title.9xz", title);
    Write("build", kBuildCommand);
    chmod((work_ / "build").c_str(), 0755);
    Write("unrelated.$$$", "x");
  }

  const std::string packed_ = PackedRecord(std::string(128, '\0') + std::string(128, '\x5a')) +
                              PackedRecord("hello") + PackedRecord("level" + std::string(28, '\xff')) +
                              PackedRecord(std::string("\0\4\0\3", 4));
};

TEST_F(VorpaneToolsTest, BuildsAndCleansUp) {
  WriteWorld("");
  auto r = Build({"DEMO", "build"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("DosError"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Starting squish92 -n & build\n"), std::string::npos);
  // The build command saw the wrapper and the packed world.
  EXPECT_EQ(File("built.log"), "DEMO.ASM 157\nDEMO.$$$ " + std::to_string(packed_.size()) +
                                   "\nos.h 67\n");
  EXPECT_EQ(File("packed.bin"), packed_);
  // Every temporary file is gone, unrelated .$$$ files included; os.h stays.
  EXPECT_EQ(Files(), "DEMO.WLD build built.log graph.d32 intro.dat os.h packed.bin title.9xz");
}

TEST_F(VorpaneToolsTest, NodlLeavesEverythingInPlace) {
  WriteWorld("NODL\r\n");
  auto r = Build({"DEMO", "build"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(File("DEMO.$$$"), packed_);
  EXPECT_EQ(Files(),
            "DEMO.$$$ DEMO.ASM DEMO.INC DEMO.WLD FILE0.$$$ TITLE.$$$ build built.log filelist.$$$ "
            "graph.d32 intro.dat os.h packed.bin title.9xz unrelated.$$$");
}

TEST_F(VorpaneToolsTest, AFailingPackerDoesNotStopTheBuild) {
  WriteWorld("PLAY missing.dat\r\n");
  auto r = Build({"DEMO", "build"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("DosError"), std::string::npos) << r.out;
  EXPECT_EQ(File("built.log"), "DEMO.ASM 157\nDEMO.$$$ missing\nos.h 67\n");
  EXPECT_EQ(Files(), "DEMO.WLD build built.log graph.d32 intro.dat os.h title.9xz");
}

TEST_F(VorpaneToolsTest, BuildsTheDemoWorld) {
  for (const auto& e : std::filesystem::directory_iterator(DEMO_DIR))
    std::filesystem::copy(e.path(), work_ / e.path().filename());
  auto r = Build({"DEMO", "build"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("build: DEMO would now be assembled and linked\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("DosError"), std::string::npos) << r.out;
  EXPECT_EQ(Files(), "DEMO.WLD build demo.d32 intro.dat make-files os.h title.9xz");
}

}  // namespace
}  // namespace ostrovan::world
