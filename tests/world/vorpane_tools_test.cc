// Whole builds with the shipped command interpreter and packer: what the build
// command finds on disk, the packed world, and what is left afterwards.
#include <sys/stat.h>

#include "tests/world/vorpane_fixture.h"

namespace ostrovan::world {
namespace {

using testing::PackedRecord;

// Stands in for the user's assembler and linker: notes what it found and keeps
// a copy of the packed world, which the clean-up deletes.
const char BuildCommand[] =
    "#!/bin/sh\n"
    "for f in \"$1.ASM\" \"$1.\\$\\$\\$\" os.h; do\n"
    "  if [ -f \"$f\" ]; then echo \"$f $(wc -c < \"$f\")\"; else echo \"$f missing\"; fi\n"
    "done > built.log\n"
    "cp \"$1.\\$\\$\\$\" packed.bin 2>/dev/null\n"
    "echo leftover > \"$1.INC\"\n";

class VorpaneToolsTest : public VorpaneTest {
 protected:
  // COMSPEC names the shipped interpreter, or, as in a POSIX shell, is not
  // set: then the builder finds the doscmd built beside it.
  testing::RunResult Build(const std::vector<std::string>& args, bool comspec = true) {
    testing::RunOptions options;
    options.cwd = work_;
    std::string bin = std::filesystem::path(SQUISH92_PROGRAM).parent_path().string();
    options.env = {{"PATH", bin + ":/usr/bin:/bin"}};
    if (comspec)
      options.env.push_back({"COMSPEC", DOSCMD_PROGRAM});
    else
      options.unset_env.push_back("COMSPEC");
    return testing::Run(VORPANE_PROGRAM, args, options);
  }

  void WriteWorld(const std::string& extra) {
    Write("DEMO.WLD",
          "GRPH graph.d32\r\nNAME demo\r\nPLAY intro.dat\r\nLOAD title.9xz\r\nJUMP 3\r\n"
          "STOS abc\r\n" +
              extra);
    Write("graph.d32", std::string(128, '\0') + std::string(128, '\x5a'));
    Write("intro.dat", "hello");
    std::string title(86, 'h');
    title += "level";
    Write("title.9xz", title);
    Write("build", BuildCommand);
    chmod((work_ / "build").c_str(), 0755);
    Write("unrelated.$$$", "x");
  }

  void BuildAndCleanUp(bool comspec);

  const std::string packed_ =
      PackedRecord(std::string(128, '\0') + std::string(128, '\x5a')) + PackedRecord("hello") +
      PackedRecord("level" + std::string(28, '\xff')) + PackedRecord(std::string("\0\4\0\3", 4));
};

TEST_F(VorpaneToolsTest, BuildsAndCleansUp) {
  for (bool comspec : {true, false}) {
    SCOPED_TRACE(comspec ? "COMSPEC set" : "COMSPEC not set");
    std::filesystem::remove_all(work_);
    std::filesystem::create_directory(work_);
    BuildAndCleanUp(comspec);
  }
}

void VorpaneToolsTest::BuildAndCleanUp(bool comspec) {
  WriteWorld("");
  auto r = Build({"DEMO", "build"}, comspec);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("DosError"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Starting squish92 -n & build\n"), std::string::npos);
  // The build command saw the wrapper and the packed world.
  EXPECT_EQ(File("built.log"),
            "DEMO.ASM 157\nDEMO.$$$ " + std::to_string(packed_.size()) + "\nos.h 67\n");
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

TEST_F(VorpaneToolsTest, AFailingPackerDoesNotStopTheBuildButEndsWithStatus1) {
  WriteWorld("PLAY missing.dat\r\n");
  auto r = Build({"DEMO", "build"});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_EQ(r.out.find("DosError"), std::string::npos) << r.out;
  EXPECT_TRUE(r.out.ends_with("\nPacker squish92 -n failed (exit 1)\n")) << r.out;
  EXPECT_NE(r.err.find("squish92: cannot read MISSING.DAT"), std::string::npos) << r.err;
  EXPECT_EQ(File("built.log"), "DEMO.ASM 157\nDEMO.$$$ missing\nos.h 67\n");
  EXPECT_EQ(Files(), "DEMO.WLD build built.log graph.d32 intro.dat os.h title.9xz");
}

// The build command's status passes through the interpreter; a delete that
// finds nothing (no DEMO.INC here) changes nothing.
TEST_F(VorpaneToolsTest, TheBuildCommandsStatusDecidesAndTheCleanUpsDoesNot) {
  const std::pair<std::string, int> cases[] = {{"exit 0", 0}, {"exit 3", 1}, {"kill -9 $$", 1}};
  for (const auto& [body, status] : cases) {
    SCOPED_TRACE(body);
    WriteWorld("");
    Write("asm", "#!/bin/sh\n" + body + "\n");
    chmod((work_ / "asm").c_str(), 0755);
    auto r = Build({"DEMO", "asm"});
    EXPECT_EQ(r.status, status) << r.err;
    std::string ending = "\nFile not found\n";
    if (status)
      ending += body == "exit 3" ? "Build command asm failed (exit 3)\n"
                                 : "Build command asm failed (exit 137)\n";
    EXPECT_TRUE(r.out.ends_with(ending)) << r.out;
    EXPECT_EQ(Files(), "DEMO.WLD asm build graph.d32 intro.dat os.h title.9xz");
  }
}

TEST_F(VorpaneToolsTest, BuildsTheDemoWorld) {
  for (const auto& e : std::filesystem::directory_iterator(DEMO_DIR))
    std::filesystem::copy(e.path(), work_ / e.path().filename());
  auto r = Build({"DEMO", "build"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("build: DEMO would now be assembled and linked\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("DosError"), std::string::npos) << r.out;
  EXPECT_EQ(Files(), "DEMO.WLD build build.bat demo.d32 intro.dat make-files os.h title.9xz");
}

}  // namespace
}  // namespace ostrovan::world
