// The host file layer against real files and real failures.
#include "common/host_fs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "common/dos_error.h"
#include "tests/support/support.h"

namespace ostrovan::host {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteFile;

using HostFs = testing::InTempDirTest;

TEST_F(HostFs, ResolvesIgnoringCaseAndBothSeparators) {
  fs::create_directory("Levels");
  WriteFile("Levels/title.9xz", "x");
  struct Case {
    const char* name;
    const char* path;
    int error;
  } cases[] = {
      {"Levels/title.9xz", "Levels/title.9xz", 0},
      {"LEVELS\\TITLE.9XZ", "Levels/title.9xz", 0},
      {"levels//Title.9Xz", "Levels/title.9xz", 0},
      {"LEVELS\\MISSING", "Levels/MISSING", FileNotFound},
      {"NOWHERE\\TITLE.9XZ", "NOWHERE", PathNotFound},
      {"LEVELS\\TITLE.9XZ\\X", "Levels/title.9xz", PathNotFound},
      // A name that ends in a separator names a directory.
      {"LEVELS\\TITLE.9XZ\\", "Levels/title.9xz", PathNotFound},
      {"levels/", "Levels", 0},
  };
  for (const auto& c : cases) {
    Resolved r = Resolve(c.name);
    EXPECT_EQ(r.error, c.error) << c.name;
    EXPECT_EQ(r.path, c.path) << c.name;
  }
}

TEST_F(HostFs, ExactSpellingWinsThenFirstInByteOrder) {
  WriteFile("b.txt", "lower");
  WriteFile("B.TXT", "upper");
  WriteFile("B.txt", "mixed");
  EXPECT_EQ(Resolve("b.txt").path, "b.txt");
  EXPECT_EQ(Resolve("b.TXT").path, "B.TXT");  // "B.TXT" < "B.txt" < "b.txt"
}

TEST_F(HostFs, CreatingAnExistingNameIgnoringCaseWritesThatFile) {
  WriteFile("filelist.$$$", "old");
  Resolved r = Resolve("FileList.$$$", /*for_create=*/true);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.path, "filelist.$$$");
  Resolved fresh = Resolve("New.TXT", /*for_create=*/true);
  EXPECT_EQ(fresh.error, 0);
  EXPECT_EQ(fresh.path, "New.TXT");
  EXPECT_EQ(Resolve("New.TXT/", /*for_create=*/true).error, PathNotFound);
  EXPECT_EQ(Resolve("filelist.$$$\\", /*for_create=*/true).error, PathNotFound);
}

TEST_F(HostFs, OpenFailuresGiveDosErrorNumbers) {
  WriteFile("ro.dat", "data");
  testing::MakeReadOnly("ro.dat");
  fs::create_directory("dir");
  struct Case {
    const char* name;
    OpenMode mode;
    int error;
  } cases[] = {
      {"missing.dat", OpenMode::Read, FileNotFound},
      {"nodir/x.dat", OpenMode::Read, PathNotFound},
      {"nodir/x.dat", OpenMode::Create, PathNotFound},
      {"", OpenMode::Read, FileNotFound},
      // The read-only attribute holds for root too.
      {"ro.dat", OpenMode::ReadWrite, AccessDenied},
      {"RO.DAT", OpenMode::Create, AccessDenied},
      {"ro.dat", OpenMode::Read, NoError},
      {"dir", OpenMode::Read, AccessDenied},
      {"DIR", OpenMode::Create, AccessDenied},
  };
  for (const auto& c : cases) {
    Opened o = Open(c.name, c.mode);
    EXPECT_EQ(o.error, c.error) << c.name;
    if (o.fd >= 0) Close(o.fd);
  }
  EXPECT_EQ(testing::ReadFile("ro.dat"), "data");
}

TEST_F(HostFs, FullDiskIsError101) {
  Opened o = Open("/dev/full", OpenMode::Create);
  ASSERT_EQ(o.error, 0);
  EXPECT_EQ(Write(o.fd, "abc", 3), DiskWriteError);
  Close(o.fd);
}

// While a test runs, this process may not write a file past `bytes`, and a
// write that would is refused (EFBIG) rather than killing the process, as in
// every program of the tool set.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_signal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_signal_)(int) = SIG_DFL;
};

// The host copies inside itself where it can; when the copy cannot go on
// midway (here a file-size limit, which the host reports as it reports a
// full disk), the copy holds every byte that fitted, as one through a buffer
// does.
TEST_F(HostFs, ACopyThatCannotGoOnKeepsWhatFitted) {
  const std::string data = testing::Bytes(7, 300 * 1024);
  WriteFile("big", data);  // on the same disk, which alone copies inside itself
  Opened in = Open("big", OpenMode::Read), out = Open("COPY", OpenMode::Create);
  ASSERT_EQ(in.error, 0);
  ASSERT_EQ(out.error, 0);
  std::uint64_t total = 0, copied = 0;
  int error = 0;
  {
    FileSizeLimit limit(160 * 1024);
    while ((error = CopyRange(in.fd, out.fd, data.size(), copied)) == 0 && copied > 0)
      total += copied;
  }
  EXPECT_EQ(error, DiskWriteError);
  EXPECT_EQ(total, 160u * 1024);
  Close(in.fd);
  Close(out.fd);
  EXPECT_EQ(testing::ReadFile("COPY"), data.substr(0, 160 * 1024));
}

// Each copy takes at most what it is asked, from where both files stand,
// and the copies end at the end of the input with every byte in order;
// a pipe is no file to copy between inside the host.
TEST_F(HostFs, ACopyTakesWhatItIsAskedAndEndsAtTheEnd) {
  const std::string data = testing::Bytes(3, 300 * 1024 + 7);
  WriteFile("big", data);
  Opened in = Open("big", OpenMode::Read), out = Open("COPY", OpenMode::Create);
  ASSERT_EQ(in.error, 0);
  ASSERT_EQ(out.error, 0);
  std::uint8_t first[10];
  std::size_t got = 0;
  ASSERT_EQ(Read(in.fd, first, sizeof first, got), 0);
  ASSERT_EQ(Write(out.fd, first, got), 0);
  const std::uint64_t ask = 128 * 1024 + 5;
  std::uint64_t total = got, copied = 0;
  int calls = 0;
  while (CopyRange(in.fd, out.fd, ask, copied) == 0 && copied > 0) {
    EXPECT_LE(copied, ask);
    total += copied;
    ++calls;
  }
  EXPECT_EQ(copied, 0u);
  EXPECT_EQ(total, data.size());
  EXPECT_GE(calls, 3);
  Close(in.fd);
  Close(out.fd);
  EXPECT_EQ(testing::ReadFile("COPY"), data);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Opened file = Open("COPY", OpenMode::Read);
  EXPECT_EQ(CopyRange(fds[0], file.fd, 10, copied), -1);
  EXPECT_EQ(copied, 0u);
  Close(file.fd);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(HostFs, DeleteLeavesReadOnlyFilesAndDirectories) {
  WriteFile("a.$$$", "");
  WriteFile("ro.$$$", "");
  testing::MakeReadOnly("ro.$$$");
  fs::create_directory("d.$$$");
  EXPECT_EQ(Delete("A.$$$"), NoError);
  EXPECT_FALSE(testing::Exists("a.$$$"));
  EXPECT_EQ(Delete("ro.$$$"), AccessDenied);
  EXPECT_EQ(Delete("d.$$$"), AccessDenied);
  EXPECT_EQ(Delete("gone.$$$"), FileNotFound);
  EXPECT_TRUE(testing::Exists("ro.$$$"));
  EXPECT_TRUE(fs::is_directory("d.$$$"));
}

TEST_F(HostFs, SameFileFollowsCaseAndLinks) {
  WriteFile("x.lvl", "level");
  fs::create_symlink("x.lvl", "link.9xz");
  WriteFile("other.lvl", "level");
  EXPECT_TRUE(SameFile("X.LVL", "x.lvl"));
  EXPECT_TRUE(SameFile("link.9xz", "X.LVL"));
  EXPECT_FALSE(SameFile("other.lvl", "x.lvl"));
  EXPECT_FALSE(SameFile("missing", "missing"));
}

TEST_F(HostFs, MatchFilesTakesRegularFilesIgnoringCase) {
  for (const char* n : {"FILE0.$$$", "file1.$$$", "Demo.ASM", "keep.txt"}) WriteFile(n, "");
  fs::create_directory("sub.$$$");
  Matches m = MatchFiles("", "*.$$$");
  EXPECT_EQ(m.error, 0);
  EXPECT_EQ(m.paths, (std::vector<std::string>{"FILE0.$$$", "file1.$$$"}));
  EXPECT_EQ(MatchFiles("", "demo.asm").paths, std::vector<std::string>{"Demo.ASM"});
  EXPECT_EQ(MatchFiles("", "*.none").error, FileNotFound);
  EXPECT_EQ(MatchFiles("nodir", "*").error, PathNotFound);
}

TEST(WildcardMatch, Table) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.$$$", "FILE0.$$$", true},
      {"*.$$$", "file0.$$", false},
      {"FILE?.$$$", "file7.$$$", true},
      {"FILE?.$$$", "FILE10.$$$", false},
      {"*", "", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYc-", false},
      {"DEMO.ASM", "demo.asm", true},
      {"?", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace ostrovan::host
