// The host's file services in DOS terms. Every function takes a name as a DOS
// program gives it (both separators, any letter case) and answers with a DOS
// error number; nothing here stops the program. One resolver serves open,
// create, the existence test, delete and wildcard matching, so what one finds
// the others find too, and nothing is cached between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrovan::host {

// The host path a DOS name stands for. `error` is 0, 2 (last part missing) or 3
// (a directory part missing or not a directory). With `for_create`, a missing
// last part is not an error: the name keeps the spelling the program gave.
struct Resolved {
  std::string path;
  int error = 0;
};
Resolved Resolve(std::string_view dos_name, bool for_create = false);

enum class OpenMode { Read, ReadWrite, Create };

// Opens a file. On success `fd` is an open descriptor and `error` 0. A regular
// file without write-permission bits carries the read-only attribute: opening
// it to write fails with 5 for every user. A directory fails with 5.
struct Opened {
  int fd = -1;
  int error = 0;
  // A device (or a pipe) rather than a file on a disk: there is nothing of it
  // to keep or to replace.
  bool device = false;
};
Opened Open(std::string_view dos_name, OpenMode mode);

// Reads up to `size` bytes; `got` is 0 at the end of the file.
int Read(int fd, void* data, std::size_t size, std::size_t& got);
// Writes all `size` bytes or fails (101 when the disk did not take them).
int Write(int fd, const void* data, std::size_t size);
int Close(int fd);
// Copies up to `max` bytes inside the host, from `in`'s position to `out`'s,
// moving both on; `copied` is 0 at the end of `in`. Gives -1 (nothing copied)
// when the host cannot copy between these two files, so the caller copies
// through a buffer instead; else 0 or a DOS error number.
int CopyRange(int in, int out, std::uint64_t max, std::uint64_t& copied);
// Size of an open file, or -1.
std::int64_t Size(int fd);

int Delete(std::string_view dos_name);

// True when both names resolve to one existing file (device and inode).
bool SameFile(std::string_view a, std::string_view b);

// The regular files of a directory (DOS name, "" for the current one) whose
// names match a pattern of `*` and `?` ignoring case, as host paths in byte
// order of their names.
struct Matches {
  std::vector<std::string> paths;
  int error = 0;
};
Matches MatchFiles(std::string_view dos_dir, std::string_view pattern);

// The DOS error number for an errno value from an operation on a file.
int ErrorFromErrno(int err);

// True when a name matches a pattern of `*` and `?`, ignoring case; the
// matcher of MatchFiles, the same on every host (wildcard.cc).
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace ostrovan::host
