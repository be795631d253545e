// ZAMBRIL end to end: the built program in a fresh directory, its console
// lines, exit status and the bytes of the .LVL file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/level/level_texts.h"
#include "tests/support/support.h"

namespace ostrovan::level {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunResult;
using testing::TempDir;
using testing::WriteFile;

// Bytes that never hold a run of 0x98, so each test places its markers alone.
std::string Filler(std::size_t n, int seed = 0) {
  std::string s(n, '\0');
  // Each byte is (i * 13 + seed) mod 151, so it lies in 0..150 and can never be 0x98 (152). Every
  // 0x98 in a test's data therefore comes from the Marker or the runs that the test adds itself.
  for (std::size_t i = 0; i < n; ++i) s[i] = char((i * 13 + std::size_t(seed)) % 151);
  return s;
}

class Zambril : public ::testing::Test {
 protected:
  // Runs the built program with args in cwd, or in the fixture's directory when no cwd is given.
  // file_size_limit stays zero unless a test passes one, as the file-size test does with 4096.
  RunResult Convert(const std::vector<std::string>& args, const fs::path& cwd = {},
                    std::uint64_t file_size_limit = 0) {
    testing::RunOptions options;
    options.cwd = cwd.empty() ? dir_.path() : cwd;
    options.file_size_limit = file_size_limit;
    return testing::Run(ZAMBRIL_PROGRAM, args, options);
  }
  // The expected .LVL: two zero bytes and then exactly the level bytes that follow the marker.
  std::string Lvl(const std::string& level) { return std::string(2, '\0') + level; }
  // The names in the test's directory, sorted, blank-separated.
  std::string Files(const fs::path& where = {}) {
    std::vector<std::string> names;
    // Only names are collected, so the comparisons also catch any extra file left beside the
    // expected ones, such as a temporary output.
    for (const auto& e : fs::directory_iterator(where.empty() ? dir_.path() : where))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
  }
  TempDir dir_;
};

TEST_F(Zambril, WithoutParameterPrintsUsage) {
  RunResult r = Convert({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Banner + "Use ZAMBRIL FileName.9xz\n");
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(Zambril, ConvertsTheLevelAfterTheFirstMarker) {
  struct Case {
    const char* what;
    std::string file;
    std::string level;
  };
  // 8194 bytes is the level length these tests take. The short-level test feeds 8193 as one byte
  // short.
  std::string level = Filler(8194, 1);
  // In "run of twelve" the first ten 0x98 end the marker, so the other two are level data: 2 +
  // 8192 = 8194 bytes. In "later markers are data", 10 + 8184 likewise makes 8194. In "nine,
  // other, ten", the 'x' breaks the run of nine, so only the following ten count. Bytes after the
  // 8194, such as "tail", are not copied.
  Case cases[] = {
      {"marker at the start", Marker + level + "tail", level},
      {"run of twelve", Filler(50) + Marker + "\x98\x98" + level.substr(0, 8192),
       "\x98\x98" + level.substr(0, 8192)},
      {"nine, other, ten", std::string(9, '\x98') + "x" + Marker + level, level},
      {"ends exactly after the level", Filler(86) + Marker + level, level},
      {"later markers are data", Marker + Marker + level.substr(10), Marker + level.substr(10)},
  };
  for (const auto& c : cases) {
    WriteFile(dir_ / "LEVEL1.9XZ", c.file);
    // The second argument is expected to change nothing: output and .LVL are the same as with one.
    RunResult r = Convert({"LEVEL1.9XZ", "ignored"});
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_EQ(r.out, Banner +
                         "Reading :LEVEL1.9XZ\nStarting extracting the level...\n"
                         "LVL-File generated !\n")
        << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(ReadFile(dir_ / "LEVEL1.LVL"), Lvl(c.level)) << c.what;
  }
}

TEST_F(Zambril, NoMarkerAbortsWithStatus1AndCreatesNothing) {
  // 9000 filler bytes and then only nine 0x98 before the end of the file, so a run of ten is never
  // reached.
  const std::string input = Filler(9000) + std::string(9, '\x98');
  // An earlier .LVL of the name stays as it was, whatever it is: even one
  // that could not be written, or a full disk, is never reached.
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string kept;  // empty: no .LVL afterwards
  } cases[] = {
      {"no .LVL yet", [] {}, ""},
      {"a good .LVL", [&] { WriteFile(dir_ / "LEVEL1.LVL", Lvl(Filler(8194, 2))); },
       Lvl(Filler(8194, 2))},
      {"a read-only .LVL",
       [&] {
         WriteFile(dir_ / "LEVEL1.LVL", "keep");
         testing::MakeReadOnly(dir_ / "LEVEL1.LVL");
       },
       "keep"},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty directory, so an .LVL left by an earlier case cannot pass for
    // the kept one.
    fs::remove_all(dir_.path());
    fs::create_directory(dir_.path());
    WriteFile(dir_ / "LEVEL1.9XZ", input);
    c.make();
    RunResult r = Convert({"LEVEL1.9XZ"});
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.out, Banner +
                         "Reading :LEVEL1.9XZ\n"
                         "I can't find the 10 bytes = 152 in LEVEL1.9XZ\n"
                         "Aborted\n")
        << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(Files(), c.kept.empty() ? "LEVEL1.9XZ" : "LEVEL1.9XZ LEVEL1.LVL") << c.what;
    if (!c.kept.empty()) {
      EXPECT_EQ(ReadFile(dir_ / "LEVEL1.LVL"), c.kept) << c.what;
    }
  }

  // FULL.LVL points at /dev/full, where every write fails. Status 1 with nothing on stderr shows
  // the run ends at the missing marker without a failed write to the output.
  fs::create_symlink("/dev/full", dir_ / "FULL.LVL");
  WriteFile(dir_ / "FULL.9XZ", input);
  RunResult full = Convert({"FULL.9XZ"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "");
}

TEST_F(Zambril, ShortLevelStopsWithError100AndLeavesTheOldLvl) {
  const std::string old = Lvl(Filler(8194, 4));
  // One byte short of the level, and a marker that ends the file.
  for (std::size_t after_marker : {8193, 0}) {
    for (bool had_old : {false, true}) {
      SCOPED_TRACE(std::to_string(after_marker) + (had_old ? " over an old .LVL" : ""));
      // Cleared first, so a .LVL written for the had_old pass does not linger into the next no-old
      // pass.
      fs::remove(dir_ / "L.LVL");
      if (had_old) WriteFile(dir_ / "L.LVL", old);
      WriteFile(dir_ / "L.89Z", Filler(20) + Marker + Filler(after_marker, 3));
      RunResult r = Convert({"L.89Z"});
      EXPECT_EQ(r.status, 100);
      EXPECT_EQ(r.out, Banner + "Reading :L.89Z\nStarting extracting the level...\n");
      EXPECT_EQ(r.err, "Runtime error 100: read past end of file L.89Z\n");
      if (had_old) {
        EXPECT_EQ(ReadFile(dir_ / "L.LVL"), old);
      }
      // Nothing half-written is left, under the name or beside it.
      EXPECT_EQ(Files(), had_old ? "L.89Z L.LVL" : "L.89Z");
    }
  }
}

// What the console still holds goes out before the run-time error's line,
// so a terminal shows the steps and the failure in the order they came.
TEST_F(Zambril, TheConsoleIsWrittenOutBeforeARuntimeError) {
  // Only 100 bytes follow the marker, far short of a level, so the run ends with error 100 after
  // "Starting extracting".
  WriteFile(dir_ / "L.89Z", Marker + Filler(100));
  testing::RunOptions options;
  options.cwd = dir_.path();
  // With error_into_output the runtime error line is expected in r.out after the console lines, so
  // the order of the two is checked.
  options.error_into_output = true;
  RunResult r = testing::Run(ZAMBRIL_PROGRAM, {"L.89Z"}, options);
  EXPECT_EQ(r.status, 100);
  EXPECT_EQ(r.out, Banner +
                       "Reading :L.89Z\nStarting extracting the level...\n"
                       "Runtime error 100: read past end of file L.89Z\n");
}

TEST_F(Zambril, ReplacesAnEarlierLvlWhole) {
  // Longer than a level, so that a file written in place would keep a tail.
  WriteFile(dir_ / "L.LVL", Filler(20000, 6));
  // An unusual mode is set so the check after the run shows the replacement carries the old file's
  // permissions.
  fs::permissions(dir_ / "L.LVL",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string level = Filler(8194, 8);
  WriteFile(dir_ / "L.9XZ", Marker + level);
  RunResult r = Convert({"L.9XZ"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(dir_ / "L.LVL"), Lvl(level));
  EXPECT_EQ(Files(), "L.9XZ L.LVL");
  EXPECT_EQ(fs::status(dir_ / "L.LVL").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Zambril, OutputNameIsFormedFromTheInputName) {
  fs::create_directories(dir_ / "LEVELS");
  fs::create_directories(dir_ / "sub");
  // 196 'n' plus ".9XZ" is 200 characters. The output keeps the 196 before the dot and adds
  // ".LVL".
  const std::string long_name = std::string(196, 'n') + ".9XZ";
  // The output name is the typed input name up to its first dot plus ".LVL": "A.B.92P" gives
  // "A.LVL", "LEVEL1" gets ".LVL" appended, and "..\\LEVEL2.9XZ" has its first dot at the start,
  // giving ".LVL" in sub. A backslash is taken as a directory separator. For "lower.9xz", found as
  // LOWER.9XZ, the typed case is kept.
  struct Case {
    const char* input;
    fs::path on_disk;
    fs::path cwd;
    fs::path output;
  } cases[] = {
      {"LEVEL1.9XZ", "LEVEL1.9XZ", "", "LEVEL1.LVL"},
      {"level1.9xz", "level1.9xz", "", "level1.LVL"},
      {"LEVEL1", "LEVEL1", "", "LEVEL1.LVL"},
      {"A.B.92P", "A.B.92P", "", "A.LVL"},
      {"LEVELS\\L1.89Z", "LEVELS/L1.89Z", "", "LEVELS/L1.LVL"},
      {"..\\LEVEL2.9XZ", "LEVEL2.9XZ", "sub", "sub/.LVL"},
      {"lower.9xz", "LOWER.9XZ", "", "lower.LVL"},  // found ignoring case
      {"my level.9xz", "my level.9xz", "", "my level.LVL"},
      {"niveau-\xc3\xa9t\xc3\xa9.9xz", "niveau-\xc3\xa9t\xc3\xa9.9xz", "",
       "niveau-\xc3\xa9t\xc3\xa9.LVL"},
      {long_name.c_str(), long_name, "", long_name.substr(0, 196) + ".LVL"},
  };
  std::string level = Filler(8194, 5);
  for (const auto& c : cases) {
    WriteFile(dir_ / c.on_disk, Marker + level);
    RunResult r = Convert({c.input}, dir_ / c.cwd);
    EXPECT_EQ(r.status, 0) << c.input << r.err;
    EXPECT_EQ(ReadFile(dir_ / c.output), Lvl(level)) << c.input;
    // The output is removed after each case, so a later case cannot pass on an earlier case's
    // file.
    fs::remove(dir_ / c.output);
  }
}

TEST_F(Zambril, InputThatCannotBeOpenedForWritingStopsBeforeTheOutput) {
  // A directory named dir.9xz: opening it as the input is expected to give status 5.
  fs::create_directories(dir_ / "dir.9xz");
  WriteFile(dir_ / "RO.9XZ", Marker + Filler(8194));
  testing::MakeReadOnly(dir_ / "RO.9XZ");
  struct Case {
    const char* input;
    int status;
    const char* output;
  } cases[] = {
      {"RO.9XZ", 5, "RO.LVL"},
      {"MISSING.9XZ", 2, "MISSING.LVL"},
      {"NODIR\\L.9XZ", 3, "NODIR"},
      {"dir.9xz", 5, "dir.LVL"},
  };
  for (const auto& c : cases) {
    RunResult r = Convert({c.input});
    EXPECT_EQ(r.status, c.status) << c.input;
    EXPECT_EQ(r.out, Banner + "Reading :" + c.input + "\n");
    // rfind at position 0 returns 0 only when err begins with "Runtime error <status>:".
    EXPECT_EQ(r.err.rfind("Runtime error " + std::to_string(c.status) + ":", 0), 0u) << r.err;
    EXPECT_FALSE(testing::Exists(dir_ / c.output)) << c.input;
  }
  // The read-only input that was refused is still whole.
  EXPECT_EQ(ReadFile(dir_ / "RO.9XZ"), Marker + Filler(8194));
}

TEST_F(Zambril, OutputThatIsTheInputItselfIsRefusedAndTheInputKept) {
  std::string data = Marker + Filler(8194, 7);
  WriteFile(dir_ / "x.lvl", data);
  WriteFile(dir_ / "REAL.LVL", data);
  // REAL.9XZ is a link to REAL.LVL, so its output name REAL.LVL is the input file itself.
  fs::create_symlink("REAL.LVL", dir_ / "REAL.9XZ");
  for (const char* input : {"X.LVL", "x.lvl", "REAL.9XZ"}) {
    RunResult r = Convert({input});
    EXPECT_EQ(r.status, 1) << input;
    // The expected output name is the input up to its first dot plus ".LVL": "x.lvl" gives
    // "x.LVL", which names the same file when found ignoring case.
    std::string output = std::string(input).substr(0, std::string(input).find('.')) + ".LVL";
    EXPECT_EQ(r.out, Banner + "Reading :" + input + "\nThe LVL-File " + output +
                         " would be the input itself\nAborted\n");
  }
  EXPECT_EQ(ReadFile(dir_ / "x.lvl"), data);
  EXPECT_EQ(ReadFile(dir_ / "REAL.LVL"), data);
}

TEST_F(Zambril, AReadOnlyOutputStopsWithError5) {
  std::string data = Marker + Filler(8194);
  WriteFile(dir_ / "RO.9XZ", data);
  WriteFile(dir_ / "RO.LVL", "keep");
  // A read-only .LVL: status 5, and its contents "keep" are left as they were.
  testing::MakeReadOnly(dir_ / "RO.LVL");
  RunResult ro = Convert({"RO.9XZ"});
  EXPECT_EQ(ro.status, 5);
  EXPECT_EQ(ReadFile(dir_ / "RO.LVL"), "keep");
}

// A file-size limit is a full disk: the write fails with error 101, the
// console lines before it are all there, and the old .LVL stays as it was.
TEST_F(Zambril, AFileSizeLimitIsAFullDisk) {
  const std::string old = Lvl(Filler(8194, 12));
  WriteFile(dir_ / "L.9XZ", Marker + Filler(8194, 11));
  WriteFile(dir_ / "L.LVL", old);
  // A 4096-byte limit is below the 8196 bytes the .LVL needs, so the write fails partway through
  // the level.
  RunResult r = Convert({"L.9XZ"}, {}, 4096);
  EXPECT_EQ(r.status, 101);
  EXPECT_EQ(r.out, Banner + "Reading :L.9XZ\nStarting extracting the level...\n");
  EXPECT_EQ(r.err, "Runtime error 101: disk write error L.LVL\n");
  EXPECT_EQ(ReadFile(dir_ / "L.LVL"), old);
  // Only the two files are left: the failed output left nothing under another name.
  EXPECT_EQ(Files(), "L.9XZ L.LVL");
}

TEST_F(Zambril, TheExtensionIsNotLookedAt) {
  std::string level = Filler(8194, 9);
  // Neither the ".txt" extension nor the header before the marker matter: the level is still found
  // and written as notes.LVL.
  WriteFile(dir_ / "notes.txt", "any header at all" + Marker + level);
  RunResult r = Convert({"notes.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(dir_ / "notes.LVL"), Lvl(level));
}

}  // namespace
}  // namespace ostrovan::level
