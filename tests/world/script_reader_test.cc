// The script reader on its own: scripts in a fresh directory, read into a
// world description whose fields are then looked at directly.
#include "world/script_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/disk.h"
#include "tests/support/support.h"
#include "world/staging.h"

namespace ostrovan::world {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// T.WLD is opened by its bare name and stub files are read back from dir_, so these tests rely on
// the base class making dir_ the working directory.
class ScriptReaderTest : public testing::InTempDirTest {
 protected:
  // Reads a script of these bytes; returns what went to the console.
  std::string Read(const std::string& bytes) {
    WriteFile(dir_ / "T.WLD", bytes);
    ::testing::internal::CaptureStdout();
    ReadWorldScript(HostDisk(), world_, "T.WLD");
    // Flushing first moves anything the reader printed that is still in the stdio buffer into the
    // capture; without it the captured text could come back short.
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
  }
  std::string File(const std::string& name) { return ReadFile(dir_ / name); }

  // Kept across Read calls within a test, so fields, EntryCount and StubCounter carry over unless
  // the test resets it, as the looping tests do.
  WorldDescription world_;
};

TEST_F(ScriptReaderTest, TakesTheArgumentAfterAnySeparatorAsItStands) {
  struct Case {
    std::string line;
    std::string graph;
  };
  // The keyword is exactly four characters and the fifth is skipped whatever it is (even X). The
  // rest is upper-cased as it stands: a second blank or a trailing one stays, bytes above 127 are
  // unchanged, and no argument gives an empty name.
  const Case cases[] = {
      {"grph graph.d32", "GRAPH.D32"},
      {"GRPHXgraph.d32", "GRAPH.D32"},
      {"GRPH\tgraph.d32", "GRAPH.D32"},
      {"GRPH  graph.d32", " GRAPH.D32"},
      {"GRPH graph.d32 ", "GRAPH.D32 "},
      {"GRPH", ""},
      {"GRPH ", ""},
      {"GRPH \xe9t\xe9", "\xe9T\xe9"},
  };
  for (const auto& c : cases) {
    world_ = WorldDescription{};
    // A name that is not empty, so an empty result shows the line overwrote the field.
    world_.GraphName = "OLD";
    Read(c.line + "\r\n");
    EXPECT_EQ(world_.GraphName.Str(), c.graph) << "line: " << c.line;
  }
}

TEST_F(ScriptReaderTest, SetsEveryFieldAndTheLastAssignmentWins) {
  // COMP is stored lower-cased while the others are upper-cased, and $ marks hexadecimal ($20 is
  // 32). NODL clears DeleteTemps with or without an argument.
  std::string out = Read(
      "GRPH first.d32\r\nGRPH graph.d32\r\nNAME My World\r\nSHLL fargo\r\n"
      "ADDO addon.asm\r\nCOMP Squish92 -N\r\nSTOS Abc\r\nOFST $20\r\nOFS2 -5\r\n"
      "NODL\r\nNODL anything\r\n");
  EXPECT_EQ(out, "");
  EXPECT_EQ(world_.GraphName.Str(), "GRAPH.D32");
  EXPECT_EQ(world_.Comment.Str(), "MY WORLD");
  EXPECT_EQ(world_.ShellName.Str(), "FARGO");
  EXPECT_EQ(world_.AddOnName.Str(), "ADDON.ASM");
  EXPECT_EQ(world_.PackerCommand.Str(), "squish92 -n");
  EXPECT_EQ(world_.OsName.Str(), "ABC");
  EXPECT_EQ(world_.AuxOffset, 32);
  EXPECT_EQ(world_.AuxOffset2, -5);
  EXPECT_FALSE(world_.DeleteTemps);
  EXPECT_EQ(world_.EntryCount, 0);
}

TEST_F(ScriptReaderTest, AnEmptyArgumentEmptiesTheField) {
  world_.ShellName = "build";
  Read("NAME x\r\nNAME\r\nSHLL\r\nOFST 9\r\nOFST\r\nCOMP\r\n");
  EXPECT_EQ(world_.Comment.Str(), "");
  EXPECT_EQ(world_.ShellName.Str(), "");
  EXPECT_EQ(world_.AuxOffset, 0);
  EXPECT_EQ(world_.PackerCommand.Str(), "");
}

TEST_F(ScriptReaderTest, ReportsEmptyAndUnknownLines) {
  std::string out = Read("\r\n   \r\n  GRPH graph.d32\r\n; note\r\nGR\r\nplaY x\r\nGRPHS\r\n");
  // A blank line gives Void, and any other line that is not taken is echoed as its first four
  // characters, upper-cased. Leading blanks are not skipped, so the indented GRPH is refused. plaY
  // is accepted, and GRPHS reads as GRPH with an empty argument, which clears GraphName.
  EXPECT_EQ(out,
            "Void\n"
            "Can't understand :   \n"
            "Can't understand :  GR\n"
            "Can't understand :; NO\n"
            "Can't understand :GR\n");
  EXPECT_EQ(world_.EntryCount, 1);
  EXPECT_EQ(world_.GraphName.Str(), "");
}

TEST_F(ScriptReaderTest, KeepsEntriesInLineOrderWithStubsInTheirPlace) {
  Read("PLAY A\r\nJUMP 1\r\nLOAD B\r\nJKEY 2\r\nPLAY averyveryverylongname.lvl\r\nPLAY\r\n");
  ASSERT_EQ(world_.EntryCount, 6);
  // PLAY gives kind 0 and LOAD kind 1. Each JUMP or JKEY becomes a kind 0 entry that names the
  // FILE<n>.$$$ stub it writes, names are cut to 15 characters, and an empty PLAY still takes a
  // slot.
  const std::pair<int, std::string> expected[] = {
      {0, "A"}, {0, "FILE0.$$$"}, {1, "B"}, {0, "FILE1.$$$"}, {0, "AVERYVERYVERYLO"}, {0, ""}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(world_.EntryKind[i], expected[i].first) << i;
    EXPECT_EQ(world_.EntryName[i].Str(), expected[i].second) << i;
  }
  EXPECT_EQ(world_.StubCounter, 2);
  EXPECT_EQ(File("FILE0.$$$"), std::string("\0\4\0\1", 4));
  EXPECT_EQ(File("FILE1.$$$"), std::string("\0\6\0\2", 4));
}

TEST_F(ScriptReaderTest, WritesTheStubBytes) {
  // Only the low byte of each number is kept: 300 gives 0x2C (300 - 256 = 44) and -1 gives 0xFF. A
  // trailing blank, or a second blank before the first number, makes the conversion fail to 0.
  const std::pair<std::string, std::string> cases[] = {
      {"JUMP 3", std::string("\0\4\0\3", 4)},
      {"JKEY 2", std::string("\0\6\0\2", 4)},
      {"JUMP", std::string("\0\4\0\0", 4)},
      {"JUMP x", std::string("\0\4\0\0", 4)},
      {"JUMP 3 ", std::string("\0\4\0\0", 4)},
      {"JUMP 300", std::string("\0\4\0\x2c", 4)},
      {"JUMP -1", std::string("\0\4\0\xff", 4)},
      {"JUMP $1F", std::string("\0\4\0\x1f", 4)},
      {"BIGL 3 4", std::string("\0\x8\0\3\0\4", 6)},
      {"BIGL 5", std::string("\0\x8\0\0\0\5", 6)},
      {"BIGL 3  4", std::string("\0\x8\0\3\0\4", 6)},
      {"BIGL  3 4", std::string("\0\x8\0\0\0\0", 6)},
      {"BIGL 300 -1", std::string("\0\x8\0\x2c\0\xff", 6)},
  };
  for (const auto& [line, bytes] : cases) {
    world_ = WorldDescription{};
    // Longer, older content shows that the stub replaces the file rather than adding to it.
    WriteFile(dir_ / "FILE0.$$$", "left over from an earlier run");
    Read(line + "\r\n");
    EXPECT_EQ(File("FILE0.$$$"), bytes) << "line: " << line;
  }
}

TEST_F(ScriptReaderTest, StubNumbersRunPastNine) {
  std::string script;
  for (int i = 0; i < 11; ++i) script += "JUMP " + std::to_string(i) + "\r\n";
  Read(script);
  EXPECT_EQ(world_.EntryName[10].Str(), "FILE10.$$$");
  EXPECT_EQ(File("FILE10.$$$"), std::string("\0\4\0\x0a", 4));
}

TEST_F(ScriptReaderTest, ReadsLinesTheDosWayAndLfAloneToo) {
  // CR LF, CR alone and LF alone all end a line.
  Read("GRPH a\rNAME b\nSHLL c\r\nSTOS d");
  EXPECT_EQ(world_.GraphName.Str(), "A");
  EXPECT_EQ(world_.Comment.Str(), "B");
  EXPECT_EQ(world_.ShellName.Str(), "C");
  EXPECT_EQ(world_.OsName.Str(), "D");
}

TEST_F(ScriptReaderTest, StopsAtCtrlZ) {
  // The 0x1A ends the script in mid-line: what came before it on that line is still taken, and
  // nothing after it is read.
  std::string out = Read("NAME before\r\nGRPH g.d32\x1aSHLL never\r\nJUMP 1\r\n");
  EXPECT_EQ(out, "");
  EXPECT_EQ(world_.Comment.Str(), "BEFORE");
  EXPECT_EQ(world_.GraphName.Str(), "G.D32");
  EXPECT_EQ(world_.ShellName.Str(), "");
  EXPECT_EQ(world_.EntryCount, 0);
}

TEST_F(ScriptReaderTest, CutsLongLinesAtAHundredCharacters) {
  std::string name(150, 'n');
  Read("NAME " + name + "\r\nGRPH g\r\n");
  // Lines are cut at 100 characters, so NAME and its blank leave 95; the following line is still
  // read.
  EXPECT_EQ(world_.Comment.Str(), std::string(95, 'N'));
  EXPECT_EQ(world_.GraphName.Str(), "G");
}

TEST_F(ScriptReaderTest, StopsReadingAtTheFiftiethEntry) {
  std::string script;
  for (int i = 0; i < 51; ++i) script += "PLAY p" + std::to_string(i) + "\r\n";
  script += "GRPH graph.d32\r\n";
  Read(script);
  // The fifty-first PLAY ends the reading, so the GRPH after it is never seen.
  EXPECT_EQ(world_.EntryCount, 50);
  EXPECT_EQ(world_.EntryName[49].Str(), "P49");
  EXPECT_EQ(world_.GraphName.Str(), "");
}

TEST(StagedName, DropsTheExtensionAndCutsToFifteen) {
  // Everything from the first dot on is dropped, even a dot in a directory part. Then .$$$ is
  // added and the result is cut to 15: ABCDEFGHIJKL plus .$$$ is 16 characters, so the last $
  // goes.
  const std::pair<std::string, std::string> cases[] = {
      {"LEVEL1.92P", "LEVEL1.$$$"},
      {"LEVEL1", "LEVEL1.$$$"},
      {"A.B.C", "A.$$$"},
      {"..\\L1.92P", ".$$$"},
      {"LEVELS\\L1.92P", "LEVELS\\L1.$$$"},
      {"ABCDEFGHIJKL", "ABCDEFGHIJKL.$$"},
      {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
      {"A.$$$", "A.$$$"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StagedName(in).Str(), out);
}

}  // namespace
}  // namespace ostrovan::world
