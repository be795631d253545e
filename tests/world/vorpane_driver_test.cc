// The driver end to end: usage, the base name, and the runs that end before
// anything is built.
#include "tests/world/vorpane_fixture.h"

namespace ostrovan::world {
namespace {

// No parameter, or one of blanks and tabs, shows the usage, ends with 0, and writes or runs
// nothing.
TEST_F(VorpaneTest, WithoutParametersShowsTheUsageAndTouchesNothing) {
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{" \t"}}) {
    auto r = Vorpane(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Banner +
                         "Use Vorpane FileName.wld\n"
                         "Code   : PLAY / NAME / SHLL / GRPH / LOAD / JUMP / JKEY / ADDO / BIGL\n"
                         "Option : NODL / OFST / OFS2 / COMP / STOS\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Files(), "");
    EXPECT_TRUE(Calls().empty());
  }
}

// The script name is the stem of the parameter's last path part, cut at its first dot, plus
// ".WLD"; a drive prefix without a backslash stays.
TEST_F(VorpaneTest, LooksForTheScriptUnderTheBaseNameHere) {
  const std::pair<std::string, std::string> cases[] = {
      {"world", "world.WLD"},        {"WORLD.WLD", "WORLD.WLD"},
      {"world.txt", "world.WLD"},    {"c:\\games\\world.wld", "world.WLD"},
      {"old.dir\\world", "old.WLD"}, {"..\\world.wld", ".WLD"},
      {"a:world", "a:world.WLD"},
  };
  for (const auto& [parameter, script] : cases) {
    auto r = Vorpane({parameter});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, Banner + "Reading :" + script + "\nFile not found : " + script + "\n")
        << "parameter: " << parameter;
  }
  // A missing script stops the run before any file is written.
  EXPECT_EQ(Files(), "");
}

// The directory of the parameter is dropped, so mine.WLD is found here; with only one parameter
// and no SHLL, the shell is then missing.
TEST_F(VorpaneTest, ReadsTheScriptFromTheCurrentDirectoryWhateverTheParameterNamed) {
  Write("mine.wld", "GRPH g.d32\r\n");
  auto r = Vorpane({"c:\\w\\mine.wld"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            Banner + "Reading :mine.WLD\nshell-file-name not found (example : shll fargo)\n");
}

// A directory of the script's name is reported like a missing file.
TEST_F(VorpaneTest, AScriptThatIsADirectoryIsMissing) {
  std::filesystem::create_directory(work_ / "x.WLD");
  auto r = Vorpane({"x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Banner + "Reading :x.WLD\nFile not found : x.WLD\n");
}

TEST_F(VorpaneTest, EndsWithoutASummaryWhenTheGraphOrShellIsMissing) {
  const std::string graph_message = "graph-file-name not found (example : GRPH graph.d32)\n";
  const std::string shell_message = "shell-file-name not found (example : shll fargo)\n";
  struct Case {
    std::string script;
    std::vector<std::string> args;
    std::string message;
  };
  // An empty or blank SHLL name overrides the second parameter and leaves the shell missing.
  const Case cases[] = {
      {"", {"w", "build"}, graph_message},
      {"\x1a"
       "GRPH g\r\n",
       {"w", "build"},
       graph_message},
      {"SHLL fargo\r\n", {"w"}, graph_message},
      {"NAME x\r\n", {"w"}, graph_message},
      {"GRPH g.d32\r\n", {"w"}, shell_message},
      {"GRPH g.d32\r\nSHLL\r\n", {"w", "build"}, shell_message},
      {"GRPH g.d32\r\nSHLL \r\n", {"w", "build"}, shell_message},
  };
  for (const auto& c : cases) {
    Write("w.WLD", c.script);
    auto r = Vorpane(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, Banner + "Reading :w.WLD\n" + c.message) << "script: " << c.script;
  }
  // None of these runs reaches the interpreter.
  EXPECT_TRUE(Calls().empty());
}

// The JUMP and BIGL stubs are written while reading, before the graph check, and are not removed
// when the run stops.
TEST_F(VorpaneTest, StubsWrittenBeforeAMissingGraphStayOnDisk) {
  Write("w.WLD", "JUMP 3\r\nBIGL 1 2\r\n");
  auto r = Vorpane({"w", "build"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Files(), "FILE0.$$$ FILE1.$$$ w.WLD");
  EXPECT_EQ(File("FILE1.$$$"), std::string("\0\x8\0\1\0\2", 6));
}

// SHLL replaces the shell parameter and a third parameter is ignored.
TEST_F(VorpaneTest, ASecondParameterIsOverriddenBySHLL) {
  Write("w.WLD", "GRPH g.d32\r\nSHLL fargo\r\nNODL\r\n");
  auto r = Vorpane({"w", "build", "ignored"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Shell     : FARGO\n"), std::string::npos) << r.out;
  EXPECT_EQ(Tails(),
            (std::vector<std::string>{"/C squish92 -n @FileList.$$$ w.$$$", "/C FARGO w"}));
}

// Values are printed as stored: the shell from the parameter keeps its case, COMP is lower-cased,
// OFST 40000 becomes 40000 - 65536 = -25536, and OFS2 $10 is hex for 16.
TEST_F(VorpaneTest, PrintsTheSummaryAsStored) {
  Write("W.WLD",
        "GRPH graph.d32\r\nNAME My World\r\nCOMP Squish92 -N\r\nOFST 40000\r\nOFS2 $10\r\n"
        "STOS abc\r\nNODL\r\n");
  auto r = Vorpane({"W", "Build"});
  ASSERT_EQ(r.status, 0);
  const std::string summary =
      "Graph Name: GRAPH.D32\n"
      "Comment   : MY WORLD\n"
      "Shell     : Build\n"
      "Comp      : squish92 -n\n"
      "Offset of the start of the Aux-files : -25536\n"
      "Offset2 for the Aux-Files : 16\n"
      "OS        : ABC\n"
      "Don't del temp files.\n"
      "\n";
  // NODL prints "Don't del temp files." and the run continues to the file list.
  EXPECT_TRUE(r.out.starts_with(Banner + "Reading :W.WLD\n" + summary + "Making FileList"))
      << r.out;
}

}  // namespace
}  // namespace ostrovan::world
