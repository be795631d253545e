// Staging of LOAD files and the I/O failures of a build, end to end.
#include "tests/world/vorpane_fixture.h"

namespace ostrovan::world {
namespace {

// Each case gives the staged file: the LOAD file past OFST, followed by OFS2 bytes of 0xFF.
TEST_F(VorpaneTest, StagesWithTheOffsetsGiven) {
  struct Case {
    std::string options;
    int size;
    std::string staged;
  };
  const Case cases[] = {
      {"", 200, Bytes(86, 114) + std::string(28, '\xff')},
      {"OFST 0\r\n", 10, Bytes(0, 10) + std::string(28, '\xff')},
      {"OFST -3\r\nOFS2 -1\r\n", 10, Bytes(0, 10)},
      {"OFS2 0\r\n", 90, Bytes(86, 4)},
      {"", 86, std::string(28, '\xff')},
      {"OFST 1\r\nOFS2 $1000\r\n", 3, Bytes(1, 2) + std::string(4096, '\xff')},
      {"OFST 0\r\nOFS2 5000\r\n", 300000, Bytes(0, 300000) + std::string(5000, '\xff')},
  };
  for (const auto& c : cases) {
    Write("w.WLD", "GRPH g\r\n" + c.options + "LOAD level1.92p\r\nNODL\r\n");
    Write("level1.92p", Bytes(0, c.size));
    auto r = Vorpane({"w", "b"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nCreating LEVEL1.$$$\n"), std::string::npos);
    EXPECT_TRUE(File("LEVEL1.$$$") == c.staged) << "options: " << c.options << " size " << c.size;
    // The LOAD file itself is never changed.
    EXPECT_EQ(File("level1.92p"), Bytes(0, c.size));
  }
}

// The staged name is the upper-cased LOAD name up to its first dot plus ".$$$", cut to 15
// characters, and in the LOAD file's directory.
TEST_F(VorpaneTest, NamesStagedFilesAfterTheLoadName) {
  std::filesystem::create_directory(work_ / "levels");
  testing::WriteFile(work_ / "levels" / "l1.92p", Bytes(0, 90));
  for (const char* name : {"LEVEL2", "A.B.C", "ABCDEFGHIJKL"}) Write(name, Bytes(0, 90));
  Write("w.WLD",
        "GRPH g\r\nLOAD level2\r\nLOAD a.b.c\r\nLOAD abcdefghijkl\r\nLOAD levels\\l1.92p\r\n"
        "NODL\r\n");
  auto r = Vorpane({"w", "b"});
  ASSERT_EQ(r.status, 0) << r.err;
  // "ABCDEFGHIJKL" plus ".$$$" is 16 characters, so the last "$" is dropped.
  EXPECT_NE(r.out.find("Creating LEVEL2.$$$\nCreating A.$$$\nCreating ABCDEFGHIJKL.$$\n"
                       "Creating LEVELS\\L1.$$$\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(File("filelist.$$$"),
            DosLines({"G", "LEVEL2.$$$", "A.$$$", "ABCDEFGHIJKL.$$", "LEVELS\\L1.$$$"}));
  // A LOAD file in a directory is staged beside it.
  EXPECT_EQ(testing::ReadFile(work_ / "levels" / "L1.$$$"), Bytes(86, 4) + std::string(28, '\xff'));
}

// The second LOAD of stem A rewrites A.$$$, and the list names it twice.
TEST_F(VorpaneTest, TwoLoadFilesOfOneStemShareTheStagedFile) {
  Write("a.92p", Bytes(0, 90));
  Write("a.89z", Bytes(100, 90));
  Write("w.WLD", "GRPH g\r\nLOAD a.92p\r\nLOAD a.89z\r\nNODL\r\n");
  ASSERT_EQ(Vorpane({"w", "b"}).status, 0);
  // a.89z's bytes past 86, so the second LOAD's copy is what remains.
  EXPECT_EQ(File("A.$$$"), Bytes(186, 4) + std::string(28, '\xff'));
  EXPECT_EQ(File("filelist.$$$"), DosLines({"G", "A.$$$", "A.$$$"}));
}

// The run stops at the first missing LOAD file, after staging the ones before; the later LOAD
// a.92p is not reached.
TEST_F(VorpaneTest, AMissingLoadFileEndsTheRunAfterTheOnesBefore) {
  Write("a.92p", Bytes(0, 90));
  Write("b.92p", Bytes(0, 90));
  Write("w.WLD", "GRPH g\r\nLOAD a.92p\r\nJUMP 1\r\nLOAD b.92p\r\nLOAD c.92p\r\nLOAD a.92p\r\n");
  auto r = Vorpane({"w", "b"});
  EXPECT_EQ(r.status, 1);
  const std::string tail = "\nCreating A.$$$\nCreating B.$$$\nFile not found : C.92P\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  // The JUMP stub and both staged files stay; no list is written and nothing runs.
  EXPECT_EQ(Files(), "A.$$$ B.$$$ FILE0.$$$ a.92p b.92p w.WLD");
  EXPECT_TRUE(Calls().empty());
}

// A staged name that matches the LOAD file, ignoring case, is refused before anything is copied.
TEST_F(VorpaneTest, RefusesToStageALoadFileOntoItself) {
  const std::pair<std::string, std::string> cases[] = {
      {"a.$$$", "The staged file A.$$$ would be the LOAD file A.$$$ itself\n"},
      {"abcdefghijklmno",
       "The staged file ABCDEFGHIJKLMNO would be the LOAD file ABCDEFGHIJKLMNO itself\n"},
  };
  for (const auto& [name, message] : cases) {
    Write(name, Bytes(0, 100));
    Write("w.WLD", "GRPH g\r\nLOAD " + name + "\r\n");
    auto r = Vorpane({"w", "b"});
    EXPECT_EQ(r.status, 1);
    ASSERT_GE(r.out.size(), message.size());
    EXPECT_EQ(r.out.substr(r.out.size() - message.size()), message) << r.out;
    EXPECT_EQ(r.out.find("Creating"), std::string::npos);
    EXPECT_EQ(File(name), Bytes(0, 100));
    EXPECT_FALSE(Has("filelist.$$$"));
    EXPECT_TRUE(Calls().empty());
  }
}

// A staged name that is a link to the LOAD file counts as the file itself.
TEST_F(VorpaneTest, RefusesAStagedNameThatLinksToTheLoadFile) {
  Write("title.9xz", Bytes(0, 100));
  std::filesystem::create_symlink("title.9xz", work_ / "TITLE.$$$");
  Write("w.WLD", "GRPH g\r\nLOAD title.9xz\r\n");
  auto r = Vorpane({"w", "b"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(
      r.out.ends_with("The staged file TITLE.$$$ would be the LOAD file TITLE.9XZ itself\n"))
      << r.out;
  EXPECT_EQ(File("title.9xz"), Bytes(0, 100));
}

// Staging needs only read access to the LOAD file.
TEST_F(VorpaneTest, StagesAReadOnlyLoadFile) {
  Write("title.9xz", Bytes(0, 100));
  testing::MakeReadOnly(work_ / "title.9xz");
  Write("w.WLD", "GRPH g\r\nLOAD title.9xz\r\nNODL\r\n");
  auto r = Vorpane({"w", "b"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(File("TITLE.$$$"), Bytes(86, 14) + std::string(28, '\xff'));
}

// A bare LOAD is reported after the LOAD lines before it have been staged.
TEST_F(VorpaneTest, ALoadLineWithoutANameIsReported) {
  Write("a.92p", Bytes(0, 90));
  Write("w.WLD", "GRPH g\r\nLOAD a.92p\r\nLOAD\r\n");
  auto r = Vorpane({"w", "b"});
  EXPECT_EQ(r.status, 1);
  const std::string tail =
      "Creating A.$$$\nLOAD line without a file name (example : LOAD title.9xz)\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  EXPECT_FALSE(Has("filelist.$$$"));
}

// 50 bytes is less than the offset of 86: runtime error 100 names the LOAD file and leaves the
// staged file empty.
TEST_F(VorpaneTest, ALoadFileShorterThanTheOffsetStopsWithError100) {
  Write("short.92p", Bytes(0, 50));
  Write("w.WLD", "GRPH g\r\nLOAD short.92p\r\n");
  auto r = Vorpane({"w", "b"});
  EXPECT_EQ(r.status, 100);
  EXPECT_TRUE(r.out.ends_with("\nCreating SHORT.$$$\n")) << r.out;
  EXPECT_TRUE(r.err.starts_with("Runtime error 100")) << r.err;
  EXPECT_NE(r.err.find("SHORT.92P"), std::string::npos) << r.err;
  EXPECT_EQ(File("SHORT.$$$"), "");
  EXPECT_FALSE(Has("filelist.$$$"));
}

// Each case puts a read-only file or a non-empty directory where one step writes; the run stops
// with 5 naming it, and the console's last line shows how far it got.
TEST_F(VorpaneTest, AReadOnlyFileOrADirectoryInTheWayStopsWithError5) {
  struct Case {
    std::string script;
    std::string blocker;
    std::string output_ends;  // what the console shows last
  };
  const Case cases[] = {
      {"GRPH g\r\nJUMP 1\r\n", "FILE0.$$$", "Reading :w.WLD\n"},
      {"GRPH g\r\nLOAD a.92p\r\n", "A.$$$", "Creating A.$$$\n"},
      {"GRPH g\r\nSTOS x\r\n", "os.h", "Del all temp files.\n\n"},
      {"GRPH g\r\n", "filelist.$$$", "Making FileList.par for squish92 -n\n"},
      {"GRPH g\r\n", "w.ASM", "Creating w.ASM...\n"},
  };
  for (bool directory : {false, true}) {
    for (const auto& c : cases) {
      // A fresh work directory per case, since an earlier case's blocker would stop the next run
      // sooner.
      std::filesystem::remove_all(work_);
      std::filesystem::create_directory(work_);
      Write("a.92p", Bytes(0, 90));
      Write("w.WLD", c.script);
      std::string kept = c.blocker;
      if (directory) {
        std::filesystem::create_directory(work_ / c.blocker);
        kept = c.blocker + "/inside";
      }
      Write(kept, "keep");
      if (!directory) testing::MakeReadOnly(work_ / c.blocker);
      auto r = Vorpane({"w", "b"});
      EXPECT_EQ(r.status, 5) << c.blocker;
      EXPECT_TRUE(r.err.starts_with("Runtime error 5")) << r.err;
      EXPECT_NE(r.err.find(c.blocker), std::string::npos) << r.err;
      EXPECT_TRUE(r.out.ends_with(c.output_ends)) << r.out;
      // The blocker's content is left as it was.
      EXPECT_EQ(File(kept), "keep");
      EXPECT_EQ(File("a.92p"), Bytes(0, 90));
      EXPECT_TRUE(Calls().empty());
    }
  }
}

// A file-size limit is a full disk: the staged copy holds what fitted, the
// run stops with error 101 and no outside program runs.
TEST_F(VorpaneTest, AFileSizeLimitIsAFullDisk) {
  // 300 KiB load, 160 KiB limit: the staged copy holds the 160 KiB past offset 86 that fitted.
  const std::string load = Bytes(7, 300 * 1024);
  Write("big.9xz", load);
  Write("w.WLD", "GRPH g\r\nLOAD big.9xz\r\n");
  auto r = Vorpane({"w", "b"}, RECORDER_PROGRAM, 160 * 1024);
  EXPECT_EQ(r.status, 101);
  EXPECT_EQ(r.err, "Runtime error 101: disk write error BIG.$$$\n");
  EXPECT_TRUE(r.out.ends_with("Creating BIG.$$$\n")) << r.out;
  EXPECT_EQ(File("BIG.$$$"), load.substr(86, 160 * 1024));
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace ostrovan::world
