// squish92 run end to end: the packed world byte for byte, and every failure
// leaving no packed file (and no temporary) behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/support.h"

namespace ostrovan::testing {
namespace {

namespace fs = std::filesystem;

class Squish92Test : public ::testing::Test {
 protected:
  // Runs the built program with its working directory set to dir, so list and output names in args
  // resolve inside this test's own directory.
  RunResult Squish(const std::vector<std::string>& args) {
    RunOptions options;
    options.cwd = dir.path();
    return testing::Run(SQUISH92_PROGRAM, args, options);
  }
  // Builds the only accepted command form. The failure cases show that dropping -n, dropping the @
  // or changing the argument count gives the usage line instead.
  RunResult Pack(const std::string& list, const std::string& out) {
    return Squish({"-n", "@" + list, out});
  }

  // Lists every entry below dir recursively, relative and sorted. Comparing a before and after
  // snapshot then catches a leftover temporary or a stray file anywhere, including in
  // subdirectories.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& e : fs::recursive_directory_iterator(dir.path()))
      names.push_back(fs::relative(e.path(), dir.path()).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
};

// INTRO.DAT is listed twice and both copies are packed, in list order. The list is also named in a
// different letter case from the file written, so the list name is matched ignoring case.
TEST_F(Squish92Test, PacksEveryListedFileInOrder) {
  std::string graph(6, '\x55'), odd = "abc", one = "\xff", empty;
  // The length argument keeps the leading NUL, which the C-string constructor would stop at.
  std::string binary("\x00\r\n\x1a\x01", 5);
  WriteFile(dir / "GRAPH.D32", graph);
  WriteFile(dir / "INTRO.DAT", odd);
  WriteFile(dir / "ONE", one);
  WriteFile(dir / "EMPTY", empty);
  WriteFile(dir / "BIN", binary);
  WriteFile(dir / "filelist.$$$", "GRAPH.D32\r\nINTRO.DAT\r\nONE\r\nEMPTY\r\nBIN\r\nINTRO.DAT\r\n");
  RunResult r = Pack("FileList.$$$", "DEMO.$$$");
  std::string expected = PackedRecord(graph) + PackedRecord(odd) + PackedRecord(one) +
                         PackedRecord(empty) + PackedRecord(binary) + PackedRecord(odd);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "squish92: 6 files, " + std::to_string(expected.size()) + " bytes -> DEMO.$$$\n");
  // Each record is a two-byte big-endian length, then the bytes, then one zero byte when the
  // length is odd. For example, "\x55" times six gives 00 06 and six bytes, while "abc" gives 00
  // 03, abc and a 00 pad.
  EXPECT_EQ(ReadFile(dir / "DEMO.$$$"), expected);
  // Spot check of the layout itself, not only of PackedRecord().
  EXPECT_EQ(ReadFile(dir / "DEMO.$$$").substr(0, 14),
            std::string("\x00\x06\x55\x55\x55\x55\x55\x55\x00\x03"
                        "abc\x00",
                        14));
}

// Each list below must give the same two records. Lines may end in CRLF, LF or CR, the last line
// needs no ending, and a 0x1a byte ends the list. In "a\r\nb\x1a\r\nc\r\n", c is never packed.
TEST_F(Squish92Test, ListLineEndsAndEnd) {
  WriteFile(dir / "a", "AA");
  WriteFile(dir / "b", "B");
  const std::string expected = PackedRecord("AA") + PackedRecord("B");
  for (std::string list : {"a\r\nb\r\n", "a\nb\n", "a\rb\r", "a\r\nb", "a\r\nb\r\n\x1a",
                           "a\r\nb\x1a\r\nc\r\n", "a\r\nb\r\n\x1a\r\n\r\n"}) {
    SCOPED_TRACE(list);
    WriteFile(dir / "list", list);
    RunResult r = Pack("list", "out");
    EXPECT_EQ(r.status, 0) << r.err;
    // Eight bytes come from "AA" at 2+2 and "B" at 2+1 plus one pad byte.
    EXPECT_EQ(r.out, "squish92: 2 files, 8 bytes -> out\n");
    EXPECT_EQ(ReadFile(dir / "out"), expected);
  }
}

TEST_F(Squish92Test, EmptyListMakesEmptyWorld) {
  WriteFile(dir / "list", "");
  // An empty list still succeeds and creates an empty output file.
  RunResult r = Pack("list", "OUT");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "squish92: 0 files, 0 bytes -> OUT\n");
  EXPECT_EQ(ReadFile(dir / "OUT"), "");
}

// Both spellings of the listed name, with either separator and in any case, reach Data/title.9xz.
// The output name likewise lands in the existing Data directory, and the message repeats it as
// given.
TEST_F(Squish92Test, NamesAreFoundIgnoringCaseAndWithEitherSeparator) {
  fs::create_directory(dir / "Data");
  WriteFile(dir / "Data" / "title.9xz", "t");
  WriteFile(dir / "graph.d32", "gg");
  WriteFile(dir / "LIST.$$$", "GRAPH.D32\r\nDATA\\TITLE.9XZ\r\ndata/Title.9xz\r\n");
  RunResult r = Pack("list.$$$", "data\\World.$$$");
  EXPECT_EQ(r.status, 0) << r.err;
  // Twelve bytes are "gg" at 4 plus "t" at 2+1+1, taken twice.
  EXPECT_EQ(r.out, "squish92: 3 files, 12 bytes -> data\\World.$$$\n");
  EXPECT_EQ(ReadFile(dir / "Data" / "World.$$$"),
            PackedRecord("gg") + PackedRecord("t") + PackedRecord("t"));
}

// Replacing keeps the existing lower-case spelling. The name list proves no second file, DEMO.$$$,
// appears beside it.
TEST_F(Squish92Test, OutThatExistsInAnotherSpellingIsReplaced) {
  WriteFile(dir / "a", "new");
  WriteFile(dir / "list", "a\r\n");
  WriteFile(dir / "demo.$$$", "old contents");
  EXPECT_EQ(Pack("list", "DEMO.$$$").status, 0);
  EXPECT_EQ(ReadFile(dir / "demo.$$$"), PackedRecord("new"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "demo.$$$", "list"}));
}

// Both records hold "old", so every listed file is read from its contents before the run, even
// when it is the output.
TEST_F(Squish92Test, OutMayBeAListedFile) {
  WriteFile(dir / "OUT", "old");
  WriteFile(dir / "list", "OUT\r\nOUT\r\n");
  EXPECT_EQ(Pack("list", "OUT").status, 0);
  EXPECT_EQ(ReadFile(dir / "OUT"), PackedRecord("old") + PackedRecord("old"));
}

// 65535 is the largest length two bytes hold: the file packs to 2 + 65535 + 1 pad = 65538 bytes,
// beginning ff ff.
TEST_F(Squish92Test, LargestFileFitsOneMoreByteDoesNot) {
  std::string largest(65535, 'x');
  largest[0] = 'A';
  largest[65534] = 'Z';
  WriteFile(dir / "big", largest);
  WriteFile(dir / "list", "big\r\n");
  RunResult r = Pack("list", "OUT");
  EXPECT_EQ(r.status, 0);
  std::string out = ReadFile(dir / "OUT");
  ASSERT_EQ(out.size(), 65538u);
  EXPECT_EQ(out.substr(0, 3),
            "\xff\xff"
            "A");
  EXPECT_EQ(out.substr(65536), std::string("Z\0", 2));

  // A 65536-byte file fails the whole run with status 1, even after a valid file. No output file
  // is created.
  WriteFile(dir / "bigger", largest + "!");
  WriteFile(dir / "list", "big\r\nbigger\r\n");
  r = Pack("list", "OUT2");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "squish92: bigger is 65536 bytes, more than 65535\n");
  EXPECT_FALSE(Exists(dir / "OUT2"));
}

// Every failure: one line on standard error, status 1, nothing on standard
// output, no packed file and no temporary left, an older packed file intact.
TEST_F(Squish92Test, FailuresLeaveNoPackedFile) {
  fs::create_directory(dir / "adir");
  WriteFile(dir / "a", "AA");
  WriteFile(dir / "big", std::string(70000, 'b'));
  WriteFile(dir / "ok.lst", "a\r\n");
  WriteFile(dir / "missing.lst", "a\r\nnosuch.dat\r\n");
  WriteFile(dir / "empty.lst", "a\r\n\r\na\r\n");
  WriteFile(dir / "blank1.lst", "\na\n");
  WriteFile(dir / "big.lst", "a\r\nbig\r\n");
  WriteFile(dir / "dir.lst", "a\r\nADIR\r\n");
  WriteFile(dir / "path.lst", "a\r\nnodir\\a\r\n");
  WriteFile(dir / "long.lst", "a\r\n" + std::string(5000, 'n') + "\r\n");
  WriteFile(dir / "OLD", "old world");
  WriteFile(dir / "ro", "read-only world");
  MakeReadOnly(dir / "ro");
  const std::string usage = "squish92: usage: squish92 -n @LIST OUT\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // Each case has its own cause. RO reaches the read-only file ro because names match ignoring
  // case. An empty line counts toward the line number, and a 5000-character name is too long.
  const Case cases[] = {
      {{"-n", "@nolist", "OLD"}, "squish92: cannot read list nolist: file not found\n"},
      {{"-n", "@adir", "OLD"}, "squish92: cannot read list adir: file access denied\n"},
      {{"-n", "@missing.lst", "OLD"}, "squish92: cannot read nosuch.dat: file not found\n"},
      {{"-n", "@path.lst", "OLD"}, "squish92: cannot read nodir\\a: path not found\n"},
      {{"-n", "@dir.lst", "OLD"}, "squish92: cannot read ADIR: file access denied\n"},
      {{"-n", "@big.lst", "OLD"}, "squish92: big is 70000 bytes, more than 65535\n"},
      {{"-n", "@empty.lst", "OLD"}, "squish92: empty file name on line 2 of empty.lst\n"},
      {{"-n", "@blank1.lst", "OLD"}, "squish92: empty file name on line 1 of blank1.lst\n"},
      {{"-n", "@long.lst", "OLD"}, "squish92: file name too long on line 2 of long.lst\n"},
      {{"-n", "@ok.lst", "RO"}, "squish92: cannot write RO: file access denied\n"},
      {{"-n", "@ok.lst", "adir"}, "squish92: cannot write adir: file access denied\n"},
      {{"-n", "@ok.lst", "nodir/OUT"}, "squish92: cannot write nodir/OUT: path not found\n"},
      {{"-x", "@ok.lst", "OLD"}, "squish92: unknown option -x\n"},
      {{"-n", "ok.lst", "OLD"}, usage},
      {{"-n", "@ok.lst"}, usage},
      {{"-n", "@ok.lst", "OLD", "MORE"}, usage},
      {{"@ok.lst", "OLD"}, usage},
      {{}, usage},
  };
  // Taken once, so every case must leave the tree exactly as it found it, including OLD and ro.
  const std::vector<std::string> before = Names();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    RunResult r = Squish(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadFile(dir / "OLD"), "old world");
    EXPECT_EQ(ReadFile(dir / "ro"), "read-only world");
  }
}

// A device holds no file to keep: the world is written into it, and the name
// stays what it was (a rename would put a plain file in its place). A link to
// a file stays a link; the file it points to gets the world.
TEST_F(Squish92Test, OutThatIsADeviceOrALinkKeepsWhatItIs) {
  WriteFile(dir / "a", "abc");
  WriteFile(dir / "list", "a\r\n");
  // NUL is a link to a character device, and W.$$$ is a link to an ordinary file.
  fs::create_symlink("/dev/null", dir / "NUL");
  WriteFile(dir / "real.$$$", "old");
  fs::create_symlink("real.$$$", dir / "W.$$$");
  RunResult to_device = Pack("list", "NUL");
  EXPECT_EQ(to_device.status, 0) << to_device.err;
  // The output went through the link into the device, yet NUL is still a link.
  EXPECT_TRUE(fs::is_symlink(dir / "NUL"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  RunResult to_link = Pack("list", "W.$$$");
  EXPECT_EQ(to_link.status, 0) << to_link.err;
  EXPECT_TRUE(fs::is_symlink(dir / "W.$$$"));
  // The record reached the link's target, and W.$$$ itself is still a link.
  EXPECT_EQ(ReadFile(dir / "real.$$$"), PackedRecord("abc"));
  std::vector<std::string> names;
  // Only top-level names are compared, enough to show no temporary was left beside the output.
  for (auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"NUL", "W.$$$", "a", "list", "real.$$$"}));
}

// A file-size limit is a full disk: the old world stays, no temporary is
// left, and the packer says so in its own words.
TEST_F(Squish92Test, AFileSizeLimitLeavesTheOldWorldAndNoTemporary) {
  // Each file packs to 60002 bytes, under the 65536-byte limit alone, but the three come to
  // 180006. So the failure is in writing the output, not in reading the inputs.
  for (const char* name : {"a", "b", "c"}) WriteFile(dir / name, std::string(60000, name[0]));
  WriteFile(dir / "list", "a\r\nb\r\nc\r\n");
  WriteFile(dir / "W.$$$", "old world");
  RunOptions options;
  options.cwd = dir.path();
  // The limit applies only to the child process, making its write fail as a full disk would.
  options.file_size_limit = 64 * 1024;
  RunResult r = testing::Run(SQUISH92_PROGRAM, {"-n", "@list", "W.$$$"}, options);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "squish92: cannot write W.$$$: disk write error\n");
  EXPECT_EQ(ReadFile(dir / "W.$$$"), "old world");
  EXPECT_EQ(Names(), (std::vector<std::string>{"W.$$$", "a", "b", "c", "list"}));
}

TEST_F(Squish92Test, TemporaryNameNeverTakesAnExistingFile) {
  // A file already holding the packer's temporary name must survive. The name list shows the run
  // left nothing else behind, so the temporary went elsewhere and is gone.
  WriteFile(dir / "SQUISH92.$$$", "someone's");
  WriteFile(dir / "a", "AA");
  WriteFile(dir / "list", "a\r\n");
  EXPECT_EQ(Pack("list", "OUT").status, 0);
  EXPECT_EQ(ReadFile(dir / "SQUISH92.$$$"), "someone's");
  EXPECT_EQ(Names(), (std::vector<std::string>{"OUT", "SQUISH92.$$$", "a", "list"}));
}

// The packer's own temporary file does not exist before the run: a list that
// names it names a missing file, not the half-written world.
TEST_F(Squish92Test, ListNamingTheTemporaryFileFails) {
  WriteFile(dir / "a", "AA");
  WriteFile(dir / "OLD", "old world");
  fs::create_directory(dir / "sub");
  // The list names the temporary in three ways: lower case, upper case as the only entry, and
  // mixed case with a backslash inside sub, where the output is also written.
  const struct {
    std::string list, out, err;
  } cases[] = {
      {"a\r\nsquish92.$$$\r\n", "OLD", "squish92: cannot read squish92.$$$: file not found\n"},
      {"SQUISH92.$$$\r\n", "OUT", "squish92: cannot read SQUISH92.$$$: file not found\n"},
      {"a\r\nSub\\Squish92.$$$\r\n", "sub/OUT",
       "squish92: cannot read Sub\\Squish92.$$$: file not found\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    WriteFile(dir / "list", c.list);
    // Taken per case because the list file is rewritten each time.
    const std::vector<std::string> before = Names();
    RunResult r = Pack("list", c.out);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadFile(dir / "OLD"), "old world");
  }
}

}  // namespace
}  // namespace ostrovan::testing
