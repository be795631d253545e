// doscmd run end to end in a fresh directory: the command tail, the built-in
// del and the programs it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/support.h"

namespace ostrovan::testing {
namespace {

namespace fs = std::filesystem;

// Printed on standard output, with status 1, for any tail that does not parse.
const std::string Usage = "usage: doscmd /C command\n";

// A small program: a shell script that the interpreter runs as any other
// executable file.
void WriteProgram(const fs::path& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  // owner_all sets the execute bit, without which doscmd treats the file as no program at all.
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// Prints every argument in brackets, one a line.
void WriteShowArgs(const fs::path& path, const std::string& label = "") {
  // The label line comes first, so an empty label makes the output begin with a blank line, as in
  // "\n[a]\n[b]\n".
  WriteProgram(path, "echo '" + label + "'\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n");
}

class DoscmdTest : public ::testing::Test {
 protected:
  // bin exists in every test so that the default PATH names a real, empty directory.
  DoscmdTest() { fs::create_directory(dir / "bin"); }

  // PATH holds only the test's own bin directories.
  RunResult Doscmd(const std::vector<std::string>& args, std::string path = "") {
    RunOptions options;
    options.cwd = dir.path();
    // An empty `path` selects the test's bin directory; tests of the search order pass their own
    // PATH string.
    options.env.push_back({"PATH", path.empty() ? (dir / "bin").string() : path});
    return testing::Run(DOSCMD_PROGRAM, args, options);
  }
  // Hands the whole tail to doscmd as a single argument.
  RunResult Tail(const std::string& tail, std::string path = "") { return Doscmd({tail}, path); }

  std::vector<std::string> Names(const fs::path& where) {
    std::vector<std::string> names;
    // Sorted in byte order, so upper-case names come before lower-case ones, as the expected lists
    // assume.
    for (auto& e : fs::directory_iterator(where)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
};

TEST_F(DoscmdTest, TailThatIsNotSlashCAndACommandGetsTheUsage) {
  // x is written again on each pass; any of these tails would remove it if it were taken as a del
  // command.
  for (std::string tail : {"", "del x", "/Cdel x", "/K del x", "/C", "/C   ", "C /C del x"}) {
    SCOPED_TRACE(tail);
    WriteFile(dir / "x", "keep");
    RunResult r = Tail(tail);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, Usage);
    EXPECT_TRUE(Exists(dir / "x"));
  }
  RunResult none = Doscmd({});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, Usage);
}

TEST_F(DoscmdTest, TailIsOneArgumentOrSeveralJoined) {
  WriteShowArgs(dir / "show");
  // Leading blanks and runs of spaces or tabs collapse, and several arguments are joined with
  // spaces before parsing, so every form reaches show as the same two words.
  for (const auto& args : std::vector<std::vector<std::string>>{{"/C show a b"},
                                                                {"/c show a b"},
                                                                {"   /C  show\ta  b "},
                                                                {"/C", "show", "a", "b"},
                                                                {"/C show", "a b"}}) {
    SCOPED_TRACE(args[0]);
    RunResult r = Doscmd(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\n[a]\n[b]\n");
  }
}

// Each of these would create a file if a Unix shell saw the line.
TEST_F(DoscmdTest, ShellCharactersAreOrdinary) {
  WriteShowArgs(dir / "show");
  // Each metacharacter stays inside the word it touches; only blanks split words.
  RunResult r = Tail("/C show a;echo>SEMI |echo>PIPE $(echo>SUBST) `echo>TICK` >REDIR &echo>AMP");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "\n[a;echo>SEMI]\n[|echo>PIPE]\n[$(echo>SUBST)]\n[`echo>TICK`]\n[>REDIR]\n"
            "[&echo>AMP]\n");
  // None of the redirection targets were created, so no shell saw the line.
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"bin", "show"}));

  // The whole first word, semicolon included, is looked up as one program name.
  RunResult missing = Tail("/C nosuch;echo>SEMI");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "Bad command or file name\n");
  EXPECT_FALSE(Exists(dir / "SEMI"));
}

TEST_F(DoscmdTest, ExecutableThatIsNoProgramIsNotHandedToAShell) {
  // Executable but without a "#!" line. If a shell ran it, RAN would appear.
  WriteFile(dir / "noprog", "echo > RAN\n");
  fs::permissions(dir / "noprog", fs::perms::owner_all);
  RunResult r = Tail("/C noprog");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Bad command or file name\n");
  EXPECT_FALSE(Exists(dir / "RAN"));
}

TEST_F(DoscmdTest, ProgramNotFound) {
  WriteFile(dir / "plain", "#!/bin/sh\necho ran\n");  // not executable
  fs::create_directory(dir / "adir");
  // In turn: no such file, not executable, a directory in the current directory, a directory that
  // is also the PATH entry, and a missing subdirectory. The message goes to standard output only.
  for (std::string tail : {"/C nosuch", "/C plain", "/C adir", "/C bin", "/C sub/nosuch"}) {
    SCOPED_TRACE(tail);
    RunResult r = Tail(tail);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Bad command or file name\n");
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(DoscmdTest, CurrentDirectoryComesBeforePath) {
  WriteShowArgs(dir / "bin" / "prog", "path");
  WriteShowArgs(dir / "prog", "cwd");
  // The labels show which copy ran.
  EXPECT_EQ(Tail("/C prog 1").out, "cwd\n[1]\n");
  fs::remove(dir / "prog");
  EXPECT_EQ(Tail("/C prog 1").out, "path\n[1]\n");

  // What is there but cannot run sends the search on.
  WriteFile(dir / "prog", "#!/bin/sh\necho cwd\n");
  // A non-executable prog in the current directory is skipped, not reported.
  EXPECT_EQ(Tail("/C prog").out, "path\n");
  fs::remove(dir / "prog");
  fs::create_directory(dir / "PROG");
  // A directory whose name matches ignoring case is skipped as well.
  EXPECT_EQ(Tail("/C prog").out, "path\n");
}

TEST_F(DoscmdTest, PathIsSearchedInOrder) {
  fs::create_directories(dir / "one");
  fs::create_directories(dir / "two");
  WriteShowArgs(dir / "one" / "prog", "one");
  WriteShowArgs(dir / "two" / "prog", "two");
  WriteShowArgs(dir / "two" / "other", "two");
  std::string path =
      (dir / "nosuch").string() + "::" + (dir / "one").string() + ":" + (dir / "two").string();
  EXPECT_EQ(Tail("/C prog", path).out, "one\n");
  EXPECT_EQ(Tail("/C other", path).out, "two\n");
}

TEST_F(DoscmdTest, ProgramNameIsFoundIgnoringCase) {
  // Lower-case files are run by commands spelled in other cases, both in the current directory and
  // on PATH.
  WriteShowArgs(dir / "build", "build here");
  WriteShowArgs(dir / "bin" / "fargo", "fargo on path");
  RunResult r = Tail("/C BUILD DEMO");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "build here\n[DEMO]\n");
  EXPECT_EQ(Tail("/C FarGo DEMO").out, "fargo on path\n[DEMO]\n");
}

TEST_F(DoscmdTest, ExactSpellingComesFirst) {
  WriteShowArgs(dir / "BUILD", "upper");
  WriteShowArgs(dir / "build", "lower");
  // With both spellings present, each command runs the file spelled exactly as it is.
  EXPECT_EQ(Tail("/C BUILD").out, "upper\n");
  EXPECT_EQ(Tail("/C build").out, "lower\n");
}

TEST_F(DoscmdTest, NameWithDirectoryIsTakenAsItStands) {
  fs::create_directory(dir / "sub");
  WriteShowArgs(dir / "sub" / "prog", "sub");
  WriteShowArgs(dir / "bin" / "prog", "path");
  // A name with a separator is resolved from the current directory, with either separator and
  // ignoring case, and PATH is not searched.
  EXPECT_EQ(Tail("/C sub/prog").out, "sub\n");
  EXPECT_EQ(Tail("/C SUB\\PROG").out, "sub\n");
  // The current directory has no prog of its own, so the copy in bin is never tried.
  EXPECT_EQ(Tail("/C ./prog").out, "Bad command or file name\n");
}

TEST_F(DoscmdTest, ExitStatusIsThePrograms) {
  for (int status : {0, 1, 3, 42, 255}) {
    SCOPED_TRACE(status);
    // The script is rewritten for each status.
    WriteProgram(dir / "quit", "exit " + std::to_string(status) + "\n");
    EXPECT_EQ(Tail("/C quit").status, status);
  }
  // A program ended by a signal: 128 and its number, as a shell reports it.
  WriteProgram(dir / "quit", "kill -KILL $$\n");
  // KILL is signal 9.
  EXPECT_EQ(Tail("/C quit").status, 128 + 9);
}

TEST_F(DoscmdTest, ProgramSharesEnvironmentDirectoryAndConsole) {
  WriteProgram(dir / "probe",
               "echo \"out $OSTROVAN_PROBE\"\necho \"err $OSTROVAN_PROBE\" >&2\n: > made\n");
  RunOptions options;
  options.cwd = dir.path();
  // The environment is given whole: the probe value comes only from here.
  options.env = {{"PATH", (dir / "bin").string()}, {"OSTROVAN_PROBE", "v1"}};
  RunResult r = testing::Run(DOSCMD_PROGRAM, {"/C probe"}, options);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "out v1\n");
  EXPECT_EQ(r.err, "err v1\n");
  EXPECT_TRUE(Exists(dir / "made"));
}

TEST_F(DoscmdTest, DelWildcardTakesEveryMatchingFileAndNothingElse) {
  WriteFile(dir / "filelist.$$$", "x");
  WriteFile(dir / "FILE0.$$$", "x");
  WriteFile(dir / "demo.$$$", "x");
  WriteFile(dir / "DEMO.ASM", "x");
  WriteFile(dir / "os.h", "x");
  WriteFile(dir / "a.$$$.bak", "x");
  // A directory named to match, and matching files inside it and in sub, must all survive;
  // "a.$$$.bak" does not match, because its extension is "bak".
  fs::create_directory(dir / "dir.$$$");
  WriteFile(dir / "dir.$$$" / "inner.$$$", "x");
  fs::create_directory(dir / "sub");
  WriteFile(dir / "sub" / "TITLE.$$$", "x");
  RunResult r = Tail("/C del *.$$$");
  EXPECT_EQ(r.status, 0);
  // A del that succeeds prints nothing.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Names(dir.path()),
            (std::vector<std::string>{"DEMO.ASM", "a.$$$.bak", "bin", "dir.$$$", "os.h", "sub"}));
  EXPECT_TRUE(Exists(dir / "dir.$$$" / "inner.$$$"));
  EXPECT_TRUE(Exists(dir / "sub" / "TITLE.$$$"));
}

TEST_F(DoscmdTest, DelMatchesIgnoringCase) {
  struct Case {
    std::string tail;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"/C DEL demo.asm", {"ab.TXT", "abc.txt", "x.tmp"}},
      {"/C Del *.TMP", {"DEMO.ASM", "ab.TXT", "abc.txt"}},
      {"/C del A?.txt", {"DEMO.ASM", "abc.txt", "x.tmp"}},
      {"/C del *", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    for (auto name : {"DEMO.ASM", "ab.TXT", "abc.txt", "x.tmp"}) WriteFile(dir / name, "x");
    // bin is removed so that Names shows only the four files, and "del *" empties the directory.
    fs::remove(dir / "bin");
    RunResult r = Tail(c.tail);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Names(dir.path()), c.left);
    // Clears the directory for the next case.
    for (auto& name : Names(dir.path())) fs::remove(dir / name);
  }
}

TEST_F(DoscmdTest, DelOfOneNameTakesTheFileTheNameResolvesTo) {
  WriteFile(dir / "X.TXT", "upper");
  WriteFile(dir / "x.txt", "lower");
  // Resolved as for programs: the exact spelling wins over a name that matches ignoring case.
  EXPECT_EQ(Tail("/C del x.txt").status, 0);
  EXPECT_TRUE(Exists(dir / "X.TXT"));
  EXPECT_FALSE(Exists(dir / "x.txt"));
}

TEST_F(DoscmdTest, DelWithDirectoryPart) {
  // A backslash, upper-case parts with a slash, and a "./" prefix all reach sub, and del leaves
  // the a.tmp in the current directory alone.
  for (std::string tail : {"/C del sub\\*.tmp", "/C del SUB/*.TMP", "/C del ./Sub/*.tmp"}) {
    SCOPED_TRACE(tail);
    fs::create_directories(dir / "sub");
    WriteFile(dir / "sub" / "a.tmp", "x");
    WriteFile(dir / "sub" / "B.TMP", "x");
    WriteFile(dir / "sub" / "c.dat", "x");
    WriteFile(dir / "a.tmp", "x");
    RunResult r = Tail(tail);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Names(dir / "sub"), (std::vector<std::string>{"c.dat"}));
    EXPECT_TRUE(Exists(dir / "a.tmp"));
  }
  WriteFile(dir / "sub" / "one.dat", "x");
  // A single name with a directory part is matched ignoring case too.
  EXPECT_EQ(Tail("/C del sub\\ONE.DAT").status, 0);
  EXPECT_FALSE(Exists(dir / "sub" / "one.dat"));
}

TEST_F(DoscmdTest, DelLeavesReadOnlyFilesAndSaysSo) {
  WriteFile(dir / "a.$$$", "x");
  WriteFile(dir / "r.$$$", "keep");
  WriteFile(dir / "s.$$$", "keep");
  MakeReadOnly(dir / "r.$$$");
  MakeReadOnly(dir / "s.$$$");
  RunResult r = Tail("/C del *.$$$");
  EXPECT_EQ(r.status, 0);
  // One "Access denied" per read-only file; the other matches are still removed, and the status
  // stays 0.
  EXPECT_EQ(r.out, "Access denied\nAccess denied\n");
  EXPECT_FALSE(Exists(dir / "a.$$$"));
  EXPECT_EQ(ReadFile(dir / "r.$$$"), "keep");

  // Nothing deleted: still status 0, as the DOS and Windows interpreters
  // answer; the message says what was left.
  for (std::string tail : {"/C del *.$$$", "/C del R.$$$"}) {
    SCOPED_TRACE(tail);
    RunResult only = Tail(tail);
    EXPECT_EQ(only.status, 0);
    EXPECT_EQ(only.out,
              tail == "/C del R.$$$" ? "Access denied\n" : "Access denied\nAccess denied\n");
    EXPECT_EQ(ReadFile(dir / "r.$$$"), "keep");
  }
}

TEST_F(DoscmdTest, DelFindingNothingSaysFileNotFound) {
  fs::create_directory(dir / "DEMO.INC");
  WriteFile(dir / "DEMO.INC" / "inside", "x");
  WriteFile(dir / "other.txt", "x");
  for (std::string tail :
       {"/C del DEMO.INC", "/C del demo.inc", "/C del *.$$$", "/C del nodir\\*.*",
        "/C del other.txt\\x", "/C del other.tx?x", "/C del sub\\"}) {
    SCOPED_TRACE(tail);
    RunResult r = Tail(tail);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "File not found\n");
  }
  EXPECT_TRUE(Exists(dir / "DEMO.INC" / "inside"));
  EXPECT_TRUE(Exists(dir / "other.txt"));
}

TEST_F(DoscmdTest, DelNeedsExactlyOneName) {
  WriteFile(dir / "a", "x");
  WriteFile(dir / "b", "x");
  RunResult none = Tail("/C del");
  EXPECT_EQ(none.status, 1);
  // Both parameter errors give status 1 and remove nothing.
  EXPECT_EQ(none.out, "Required parameter missing\n");
  RunResult two = Tail("/C del a b");
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.out, "Too many parameters\n");
  EXPECT_TRUE(Exists(dir / "a"));
  EXPECT_TRUE(Exists(dir / "b"));
}

}  // namespace
}  // namespace ostrovan::testing
