// A disk in memory for the tests of program logic. Names are matched as on
// the host's disk: both separators, "." and "..", the exact spelling first,
// then the entry equal ignoring ASCII case (of several, the first in byte
// order). It records
// what was read, created and removed, and it can be told to fail: the Nth
// write with a given DOS error, every write beyond a free space or a file
// size, a sync beyond a free space, the creation of a name; and to change its
// files just before an open.
// An open file keeps its bytes when its name is removed or replaced, as on a
// POSIX host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/disk.h"

namespace ostrovan::testing {

class VirtualDisk : public Disk {
 public:
  // Puts a file (replacing the one the name resolves to) or a directory on
  // the disk; the
  // directories above are made as needed.
  void AddFile(std::string_view name, std::string bytes, bool read_only = false);
  void AddDirectory(std::string_view name);
  // A file that can be run, as an executable file on the host.
  void AddProgram(std::string_view name);
  // Removes a file, or a directory with everything in it.
  void Remove(std::string_view name);

  // The bytes of the file a name resolves to; throws when there is none.
  std::string File(std::string_view name);
  bool Has(std::string_view name);
  // Every entry with "/" between the parts, directories ending in "/", in
  // byte order.
  std::vector<std::string> Names() const;

  // The `nth` write from now on (1: the next one) fails whole with `error`;
  // with a name, the nth write to the file of that name (ignoring case).
  void FailWrite(int nth, int error, std::string_view name = {});
  // The disk holds this many more bytes; a write beyond them takes what fits
  // and fails with 101.
  void SetFreeSpace(std::int64_t bytes);
  // No file grows beyond `bytes`, as under a file-size limit: 101.
  void SetFileSizeLimit(std::int64_t bytes);
  // The disk holds this many more bytes, yet takes every write and tells
  // only when a new file is made durable: syncing a replacement that has
  // grown beyond them fails with 101, as on a file system that finds room
  // for the bytes only when it flushes them.
  void SetFreeSpaceFoundAtSync(std::int64_t bytes) { free_space_at_sync_ = bytes; }
  // Creating this name (or a new file in its place) fails with `error`.
  void RefuseCreate(std::string_view name, int error);
  // Runs `change` just before the `nth` open of a name (ignoring case).
  void BeforeOpen(std::string_view name, int nth, std::function<void()> change);
  // Off: the disk cannot copy between files itself, as between two hosts.
  void SetCopyInDisk(bool on) { copy_in_disk_ = on; }

  // Paths as the disk keeps them, one for each open to read, each creation
  // (truncating a file counts) and each removal.
  std::vector<std::string> read, created, removed;

  // The host's resolver, done again apart from it (see the class comment).
  host::Resolved Resolve(std::string_view dos_name, bool for_create = false);
  host::Opened Open(std::string_view dos_name, host::OpenMode mode) override;
  int Read(int file, void* data, std::size_t size, std::size_t& got) override;
  int Write(int file, const void* data, std::size_t size) override;
  int Close(int file) override;
  int CopyRange(int in, int out, std::uint64_t max, std::uint64_t& copied) override;
  std::int64_t Size(int file) override;
  int Delete(std::string_view dos_name) override;
  bool SameFile(std::string_view a, std::string_view b) override;
  host::Matches MatchFiles(std::string_view dos_dir, std::string_view pattern) override;
  std::unique_ptr<Replacement> BeginReplacement(std::string_view dos_name, std::string_view stem,
                                                int& error) override;
  // A program is a file marked so (AddProgram); its path is the disk's own.
  std::string ProgramFile(std::string_view dos_name) override;

 private:
  friend class VirtualReplacement;
  struct Node {
    bool directory = false;
    bool read_only = false;
    bool program = false;
    std::shared_ptr<std::string> bytes = std::make_shared<std::string>();
  };
  struct OpenFile {
    std::shared_ptr<std::string> bytes;
    std::string path;
    std::size_t position = 0;
  };
  struct Failure {
    int left;
    int error;
    std::string name;
  };
  struct Hook {
    std::string name;
    int left;
    std::function<void()> change;
  };

  static std::vector<std::string> Parts(std::string_view name);
  bool IsDirectory(const std::string& path) const;
  // The entry of `dir` equal to `part`: exact first, then ignoring case.
  std::string FindEntry(const std::string& dir, std::string_view part) const;
  int Refusal(const std::string& path) const;
  void RunHooks(std::string_view name);
  // Writes through every limit; the bytes taken are in `taken`.
  int WriteBytes(OpenFile& f, const std::uint8_t* data, std::size_t size, std::size_t& taken);
  int OpenHandle(std::shared_ptr<std::string> bytes, const std::string& path);

  std::map<std::string, Node> nodes_;
  std::map<int, OpenFile> open_;
  int next_handle_ = 3;
  std::vector<Failure> failures_;
  std::int64_t free_space_ = -1, file_size_limit_ = -1, free_space_at_sync_ = -1;
  std::vector<std::pair<std::string, int>> refusals_;
  std::vector<Hook> hooks_;
  bool copy_in_disk_ = true;
};

}  // namespace ostrovan::testing
