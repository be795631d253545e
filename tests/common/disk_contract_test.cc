// What every disk promises, shown once and held against each of them: the
// host's own disk in a fresh directory, and the disk in memory that the
// program tests stand on. The two find names each in their own way, so that
// one can catch the other's faults; these cases are where they must agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "tests/support/support.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan {
namespace {

namespace fs = std::filesystem;

// The host's disk, working in a fresh directory that is the current one.
class HostSide {
 public:
  HostSide() : old_(fs::current_path()) { fs::current_path(dir_.path()); }
  ~HostSide() { fs::current_path(old_); }
  Disk& disk() { return HostDisk(); }
  void AddFile(const std::string& name, const std::string& bytes, bool read_only = false) {
    fs::create_directories(fs::path(name).parent_path().empty() ? "."
                                                                : fs::path(name).parent_path());
    testing::WriteFile(name, bytes);
    if (read_only) testing::MakeReadOnly(name);
  }
  void AddDirectory(const std::string& name) { fs::create_directories(name); }

 private:
  testing::TempDir dir_;
  fs::path old_;
};

class VirtualSide {
 public:
  Disk& disk() { return disk_; }
  void AddFile(const std::string& name, const std::string& bytes, bool read_only = false) {
    disk_.AddFile(name, bytes, read_only);
  }
  void AddDirectory(const std::string& name) { disk_.AddDirectory(name); }

 private:
  testing::VirtualDisk disk_;
};

template <class Side>
class DiskContract : public ::testing::Test {
 protected:
  DiskContract() {
    side.AddFile("Dir/File.TXT", "abc");
    side.AddFile("Dir/Other.txt", "other");
    side.AddFile("ReadOnly.DAT", "ro", /*read_only=*/true);
    side.AddFile("Top.txt", "top");
    side.AddDirectory("Sub");
  }

  // The whole file, or "" with the error of the open.
  std::string Read(const std::string& name, int& error) {
    host::Opened o = disk().Open(name, host::OpenMode::Read);
    error = o.error;
    if (o.error) return {};
    std::string bytes;
    char buf[64];
    for (std::size_t got = 1; got > 0;) {
      EXPECT_EQ(disk().Read(o.fd, buf, sizeof buf, got), 0);
      bytes.append(buf, got);
    }
    EXPECT_EQ(disk().Close(o.fd), 0);
    return bytes;
  }
  std::string Read(const std::string& name) {
    int error = 0;
    std::string bytes = Read(name, error);
    EXPECT_EQ(error, 0) << name;
    return bytes;
  }
  // Opens in `mode`, writes `bytes`, closes: 0 or the error of the open.
  int Write(const std::string& name, host::OpenMode mode, const std::string& bytes) {
    host::Opened o = disk().Open(name, mode);
    if (o.error) return o.error;
    EXPECT_EQ(disk().Write(o.fd, bytes.data(), bytes.size()), 0);
    EXPECT_EQ(disk().Close(o.fd), 0);
    return 0;
  }
  // The names of the files a pattern matches, without their directory.
  std::vector<std::string> Match(const std::string& dir, const std::string& pattern, int& error) {
    host::Matches m = disk().MatchFiles(dir, pattern);
    error = m.error;
    std::vector<std::string> names;
    for (const std::string& path : m.paths) names.push_back(fs::path(path).filename().string());
    return names;
  }
  std::vector<std::string> Listing(const std::string& dir) {
    int error = 0;
    return Match(dir, "*", error);
  }
  int Replace(const std::string& name, const std::string& bytes) {
    return disk().ReplaceFile(
        name, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }

  Disk& disk() { return side.disk(); }
  Side side;
};

using Disks = ::testing::Types<HostSide, VirtualSide>;
class DiskNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, HostSide> ? "HostDisk" : "VirtualDisk";
  }
};
TYPED_TEST_SUITE(DiskContract, Disks, DiskNames);

using Strings = std::vector<std::string>;

TYPED_TEST(DiskContract, FindsANameInAnyCaseWithEitherSeparator) {
  const struct {
    const char* name;
    int error;
    const char* bytes;
  } cases[] = {
      {"Dir/File.TXT", 0, "abc"},
      {"dir\\file.txt", 0, "abc"},
      {"DIR/FILE.TXT", 0, "abc"},
      {"Dir/./File.TXT", 0, "abc"},
      {"sub\\..\\Dir\\File.TXT", 0, "abc"},
      {"Dir/Missing.txt", FileNotFound, ""},
      {"Nowhere/File.TXT", PathNotFound, ""},
      {"Top.txt/File.TXT", PathNotFound, ""},  // a file is no directory
      {"Dir/File.TXT/", PathNotFound, ""},     // a separator at the end names a directory
      {"", FileNotFound, ""},
  };
  for (const auto& c : cases) {
    int error = -1;
    EXPECT_EQ(this->Read(c.name, error), c.bytes) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

TYPED_TEST(DiskContract, CreatingWritesTheFileANameFinds) {
  EXPECT_EQ(this->Write("new.TXT", host::OpenMode::Create, "xyz"), 0);
  EXPECT_EQ(this->Read("NEW.txt"), "xyz");
  // A new file keeps the spelling it was given.
  EXPECT_EQ(this->Listing(""), (Strings{"ReadOnly.DAT", "Top.txt", "new.TXT"}));
  // A name equal to a file's ignoring case writes that file, emptied first.
  EXPECT_EQ(this->Write("dir\\file.txt", host::OpenMode::Create, "n"), 0);
  EXPECT_EQ(this->Read("Dir/File.TXT"), "n");
  EXPECT_EQ(this->Listing("Dir"), (Strings{"File.TXT", "Other.txt"}));
  // Read and write keeps what it does not overwrite.
  EXPECT_EQ(this->Write("DIR/OTHER.TXT", host::OpenMode::ReadWrite, "O"), 0);
  EXPECT_EQ(this->Read("Dir/Other.txt"), "Other");
  EXPECT_EQ(this->Write("Nowhere/New.txt", host::OpenMode::Create, "x"), PathNotFound);
}

// A directory where a file is expected is refused as access denied, and the
// read-only attribute refuses every write but lets the file be read.
TYPED_TEST(DiskContract, DirectoriesAndReadOnlyFilesRefuseWhatTheyMust) {
  const struct {
    const char* name;
    host::OpenMode mode;
    int error;
  } cases[] = {
      {"readonly.dat", host::OpenMode::Read, 0},
      {"readonly.dat", host::OpenMode::ReadWrite, AccessDenied},
      {"readonly.dat", host::OpenMode::Create, AccessDenied},
      {"SUB", host::OpenMode::Read, AccessDenied},
      {"SUB", host::OpenMode::ReadWrite, AccessDenied},
      {"SUB", host::OpenMode::Create, AccessDenied},
  };
  for (const auto& c : cases) {
    host::Opened o = this->disk().Open(c.name, c.mode);
    EXPECT_EQ(o.error, c.error) << c.name << " mode " << int(c.mode);
    if (o.error == 0) this->disk().Close(o.fd);
  }
  EXPECT_EQ(this->disk().Delete("READONLY.DAT"), AccessDenied);
  EXPECT_EQ(this->disk().Delete("sub"), AccessDenied);
  EXPECT_EQ(this->Replace("ReadOnly.DAT", "new"), AccessDenied);
  EXPECT_EQ(this->Replace("Sub", "new"), AccessDenied);
  EXPECT_EQ(this->Read("ReadOnly.DAT"), "ro");
  EXPECT_EQ(this->Listing(""), (Strings{"ReadOnly.DAT", "Top.txt"}));
  EXPECT_EQ(this->Listing("Sub"), Strings{});
}

TYPED_TEST(DiskContract, DeletesTheFileANameFinds) {
  const struct {
    const char* name;
    int error;
  } cases[] = {
      {"dir\\OTHER.TXT", 0},
      {"Dir/Other.txt", FileNotFound},  // gone
      {"Nowhere/Other.txt", PathNotFound},
      {"", FileNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(this->disk().Delete(c.name), c.error) << c.name;
  EXPECT_EQ(this->Listing("Dir"), Strings{"File.TXT"});
}

TYPED_TEST(DiskContract, WildcardsMatchTheFilesOfOneDirectoryIgnoringCase) {
  this->side.AddDirectory("Dir/Inner.txt");  // directories are never matched
  const struct {
    const char* dir;
    const char* pattern;
    Strings names;
    int error;
  } cases[] = {
      {"Dir", "*.TXT", {"File.TXT", "Other.txt"}, 0},
      {"dir", "f*", {"File.TXT"}, 0},
      {"DIR\\", "?ILE.*", {"File.TXT"}, 0},
      {"", "*", {"ReadOnly.DAT", "Top.txt"}, 0},
      {"Dir", "*.bin", {}, FileNotFound},
      {"Nowhere", "*", {}, PathNotFound},
      {"Top.txt", "*", {}, PathNotFound},
  };
  for (const auto& c : cases) {
    int error = -1;
    EXPECT_EQ(this->Match(c.dir, c.pattern, error), c.names) << c.dir << " " << c.pattern;
    EXPECT_EQ(error, c.error) << c.dir << " " << c.pattern;
  }
}

TYPED_TEST(DiskContract, TheSameFileIsTheOneFileBothNamesFind) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Dir/File.TXT", "dir\\file.txt", true},
      {"Sub/../Top.txt", "TOP.TXT", true},
      {"Dir/File.TXT", "Dir/Other.txt", false},
      {"Dir/Missing.txt", "Dir/Missing.txt", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(this->disk().SameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

TYPED_TEST(DiskContract, AReplacementTakesTheOldFilesPlaceOnlyWhenCommitted) {
  EXPECT_EQ(this->Replace("dir\\file.txt", "replaced"), 0);
  EXPECT_EQ(this->Read("Dir/File.TXT"), "replaced");
  EXPECT_EQ(this->Replace("Fresh.bin", "f"), 0);
  EXPECT_EQ(this->Read("FRESH.BIN"), "f");
  EXPECT_EQ(this->Replace("Nowhere/x", "x"), PathNotFound);
  EXPECT_EQ(this->Replace("", "x"), FileNotFound);
  EXPECT_EQ(this->Listing("Dir"), (Strings{"File.TXT", "Other.txt"}));

  int error = -1;
  std::unique_ptr<Replacement> kept = this->disk().BeginReplacement("DIR/OTHER.TXT", "~t", error);
  ASSERT_EQ(error, 0);
  std::unique_ptr<Replacement> dropped = this->disk().BeginReplacement("Top.txt", "~t", error);
  ASSERT_EQ(error, 0);
  // The new files are beside the old ones, each under a name of its own.
  EXPECT_TRUE(kept->IsNewFile("dir/~T.$$$"));
  EXPECT_FALSE(kept->IsNewFile("Dir/Other.txt"));
  EXPECT_FALSE(dropped->IsNewFile("dir/~t.$$$"));
  kept->Write(std::span(reinterpret_cast<const std::uint8_t*>("new"), 3));
  dropped->Write(std::span(reinterpret_cast<const std::uint8_t*>("lost"), 4));
  EXPECT_EQ(kept->Size(), 3);
  EXPECT_EQ(this->Read("Dir/Other.txt"), "other");  // nothing shows before the commit
  EXPECT_EQ(kept->Sync(), 0);
  EXPECT_EQ(kept->Commit(), 0);
  dropped.reset();
  EXPECT_EQ(this->Read("Dir/Other.txt"), "new");
  EXPECT_EQ(this->Read("Top.txt"), "top");
  EXPECT_EQ(this->Listing("Dir"), (Strings{"File.TXT", "Other.txt"}));
  EXPECT_EQ(this->Listing(""), (Strings{"Fresh.bin", "ReadOnly.DAT", "Top.txt"}));
}

TYPED_TEST(DiskContract, AnOpenFileTellsItsSize) {
  host::Opened o = this->disk().Open("dir/other.txt", host::OpenMode::Read);
  ASSERT_EQ(o.error, 0);
  EXPECT_EQ(this->disk().Size(o.fd), 5);
  EXPECT_EQ(this->disk().Close(o.fd), 0);
}

}  // namespace
}  // namespace ostrovan
