// The programs on Windows, end to end, with the system's own cmd.exe as the
// command interpreter: worlds built and levels converted the way a Windows
// user does it, names typed in any case and with either separator.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/support.h"

namespace ostrovan {
namespace {

namespace fs = std::filesystem;
using testing::PackedRecord;
using testing::ReadFile;
using testing::RunResult;
using testing::WriteFile;

// The programs are in bin\, beside the folder of the test programs.
std::string Program(const std::string& name) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return (fs::path(self).parent_path().parent_path() / "bin" / name).string();
}

// Stands in for the assembler and linker: notes what it finds, keeps copies
// of what the clean-up deletes, and leaves NAME.INC behind as a real tool
// chain might.
const char BuildBat[] =
    "@echo off\r\n"
    "if exist %1.ASM echo %1.ASM>> built.log\r\n"
    "if exist %1.$$$ echo %1.$$$>> built.log\r\n"
    "if exist os.h echo os.h>> built.log\r\n"
    "copy /b %1.$$$ packed.bin >nul\r\n"
    "copy /b %1.ASM wrapper.asm >nul\r\n"
    "echo ; symbols> %1.INC\r\n";

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

class WindowsPrograms : public ::testing::Test {
 protected:
  // Runs a program in the work folder, with the environment Wine gives it
  // (COMSPEC names cmd.exe) and the programs' folder first on the search
  // path, where cmd finds squish92.
  RunResult Run(const std::string& program, const std::vector<std::string>& args,
                testing::RunOptions options = {}) {
    if (options.cwd.empty()) options.cwd = dir_.path();
    const char* path = std::getenv("PATH");
    options.env.push_back({"PATH", fs::path(Program("squish92.exe")).parent_path().string() + ";" +
                                       (path ? path : "")});
    return testing::Run(Program(program), args, options);
  }
  void Write(const std::string& name, const std::string& bytes) { WriteFile(dir_ / name, bytes); }
  std::string File(const std::string& name) { return ReadFile(dir_ / name); }
  std::string Files() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : " ") + n;
    return s;
  }
  void CopyDemo(const fs::path& to) {
    fs::create_directories(to);
    for (const char* name : {"DEMO.WLD", "demo.d32", "intro.dat", "title.9xz"})
      fs::copy_file(fs::path(DEMO_DIR) / name, to / name);
  }
  // The packed demo world, worked out by hand from how the packer and the
  // staging lay out their bytes.
  std::string PackedDemo() {
    std::string title =
        ReadFile(fs::path(DEMO_DIR) / "title.9xz").substr(86) + std::string(28, '\xff');
    return PackedRecord(ReadFile(fs::path(DEMO_DIR) / "demo.d32")) +
           PackedRecord(ReadFile(fs::path(DEMO_DIR) / "intro.dat")) + PackedRecord(title) +
           PackedRecord(std::string("\0\4\0\3", 4)) + PackedRecord(std::string("\0\6\0\2", 4)) +
           PackedRecord(std::string("\0\x8\0\3\0\4", 6));
  }

  testing::TempDir dir_;
};

TEST_F(WindowsPrograms, BuildsTheDemoWorldWithCmd) {
  CopyDemo(dir_.path());
  Write("Build.Bat", BuildBat);
  Write("unrelated.$$$", "x");
  Write("Mixed.$$$", "x");
  RunResult r = Run("Vorpane.exe", {"DEMO", "build"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Starting squish92 -n & build\r\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("squish92: 6 files, "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("DosError"), std::string::npos) << r.out;
  EXPECT_EQ(File("built.log"), Lines({"DEMO.ASM", "DEMO.$$$", "os.h"}));
  EXPECT_EQ(File("packed.bin"), PackedDemo());
  EXPECT_EQ(File("wrapper.asm"),
            Lines({"\txdef\t_main", "\txdef\t_comment", "_main:", " lea        Start(PC),a0",
                   " jmp        vexal@0000", "Start: dc.w       5", " INCBIN\tDEMO.$$$",
                   "_comment:\tdc.b\t\"DEMO WORLD\",0", " end"}));
  EXPECT_EQ(File("os.h"),
            Lines({"; Include file genrated by Vorpane", "; Set some option", "OS EQU TI92P"}));
  // cmd's own del took every temporary file, in any letter case.
  EXPECT_EQ(
      Files(),
      "Build.Bat DEMO.WLD built.log demo.d32 intro.dat os.h packed.bin title.9xz wrapper.asm");
}

// Windows' own C library starts cmd.exe when COMSPEC is not set, and when it
// is set but empty: so does the builder.
TEST_F(WindowsPrograms, NoComspecOrAnEmptyOneStartsCmd) {
  struct {
    const char* what;
    bool set;
  } cases[] = {{"unset", false}, {"empty", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path work = dir_ / c.what;
    CopyDemo(work);
    WriteFile(work / "Build.Bat", BuildBat);
    testing::RunOptions options;
    options.cwd = work;
    if (c.set)
      options.env.push_back({"COMSPEC", ""});
    else
      options.unset_env.push_back("COMSPEC");
    RunResult r = Run("Vorpane.exe", {"DEMO", "build"}, options);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out.find("Could not execute"), std::string::npos) << r.out;
    EXPECT_EQ(ReadFile(work / "packed.bin"), PackedDemo());
    EXPECT_EQ(ReadFile(work / "built.log"), Lines({"DEMO.ASM", "DEMO.$$$", "os.h"}));
  }
}

TEST_F(WindowsPrograms, CmdKeepsAReadOnlyTemporaryFile) {
  CopyDemo(dir_.path());
  Write("Build.Bat", BuildBat);
  Write("keep.$$$", "x");
  testing::MakeReadOnly(dir_ / "keep.$$$");
  RunResult r = Run("Vorpane.exe", {"demo", "BUILD"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(File("packed.bin"), PackedDemo());
  EXPECT_EQ(Files(),
            "Build.Bat DEMO.WLD built.log demo.d32 intro.dat keep.$$$ os.h packed.bin title.9xz "
            "wrapper.asm");
}

TEST_F(WindowsPrograms, TakesNamesAsAWindowsUserTypesThem) {
  CopyDemo(dir_ / "Data");
  Write("Build.Bat", BuildBat);
  Write("World.wld",
        "GRPH data\\DEMO.D32\r\nNAME Demo world\r\nSTOS TI92P\r\nPLAY Data/Intro.DAT\r\n"
        "LOAD DATA\\Title.9XZ\r\nJUMP 3\r\nJKEY 2\r\nBIGL 3 4\r\n");
  // A folder and an extension given with the world's name are dropped.
  RunResult r = Run("Vorpane.exe", {"elsewhere\\WORLD.wld", "Build"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(File("packed.bin"), PackedDemo());
  EXPECT_EQ(File("built.log"), Lines({"WORLD.ASM", "WORLD.$$$", "os.h"}));
}

TEST_F(WindowsPrograms, AReadOnlyStagedFileIsAccessDenied) {
  CopyDemo(dir_.path());
  Write("Build.Bat", BuildBat);
  Write("TITLE.$$$", "old");
  testing::MakeReadOnly(dir_ / "TITLE.$$$");
  RunResult r = Run("Vorpane.exe", {"DEMO", "build"});
  EXPECT_EQ(r.status, 5) << r.out;
  EXPECT_EQ(r.err, "Runtime error 5: file access denied TITLE.$$$\r\n");
  EXPECT_EQ(File("TITLE.$$$"), "old");
}

// The calculator file of the examples, and the level the converter must find
// in it: the 8194 bytes after the first run of ten bytes 152.
std::string LevelOf(const std::string& file) {
  std::size_t marker = file.find(std::string(10, '\x98'));
  return std::string(2, '\0') + file.substr(marker + 10, 8194);
}

TEST_F(WindowsPrograms, ZambrilConvertsWhateverTheNameLooksLike) {
  const std::string level = ReadFile(fs::path(LEVEL_DIR) / "LEVEL1.9XZ");
  struct Case {
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {"LEVEL1.9XZ", "LEVEL1.LVL"},
      {"level1.9xz", "level1.LVL"},
      {"Levels\\Level1.9xz", "Levels\\Level1.LVL"},
      {"levels/LEVEL1.9XZ", "levels/LEVEL1.LVL"},
  };
  fs::create_directory(dir_ / "LEVELS");
  for (const Case& c : cases) {
    fs::remove(dir_ / "LEVEL1.LVL");
    fs::remove(dir_ / "LEVELS" / "LEVEL1.LVL");
    Write("LEVEL1.9XZ", level);
    Write("LEVELS\\LEVEL1.9XZ", level);
    RunResult r = Run("ZAMBRIL.exe", {c.typed});
    EXPECT_EQ(r.status, 0) << c.typed << r.out << r.err;
    EXPECT_NE(r.out.find("Reading :" + std::string(c.typed) + "\r\n"), std::string::npos) << r.out;
    EXPECT_EQ(File(c.written), LevelOf(level)) << c.typed;
  }
}

TEST_F(WindowsPrograms, ZambrilRefusesAReadOnlyInput) {
  Write("LEVEL1.9XZ", ReadFile(fs::path(LEVEL_DIR) / "LEVEL1.9XZ"));
  testing::MakeReadOnly(dir_ / "LEVEL1.9XZ");
  RunResult r = Run("ZAMBRIL.exe", {"Level1.9xz"});
  EXPECT_EQ(r.status, 5);
  EXPECT_EQ(r.err, "Runtime error 5: file access denied Level1.9xz\r\n");
  EXPECT_FALSE(testing::Exists(dir_ / "LEVEL1.LVL"));
}

TEST_F(WindowsPrograms, ZambrilSaysWhichFileIsMissing) {
  fs::create_directory(dir_ / "there");
  struct Case {
    const char* typed;
    int status;
  };
  for (Case c : {Case{"none.9xz", 2}, Case{"gone\\none.9xz", 3}, Case{"there/none.9xz", 2}}) {
    RunResult r = Run("ZAMBRIL.exe", {c.typed});
    EXPECT_EQ(r.status, c.status) << c.typed << r.err;
  }
}

// --help and --version alone: the answer on standard output, status 0,
// nothing made in the folder.
TEST_F(WindowsPrograms, AnswerHelpAndVersion) {
  for (const char* name :
       {"Vorpane", "ZAMBRIL", "squish92", "graphsheet", "sprite32", "sprite16"}) {
    SCOPED_TRACE(name);
    RunResult r = Run(std::string(name) + ".exe", {"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(name) + " " + PROJECT_VERSION + "\r\n");
    r = Run(std::string(name) + ".exe", {"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("usage: " + std::string(name) + " ")) << r.out;
    EXPECT_EQ(Files(), "");
  }
}

}  // namespace
}  // namespace ostrovan
