// The disk the programs work on: every file operation they make, behind one
// small interface. `HostDisk()` is the host's own disk (the host functions of
// host_fs.h and replace_file.h); tests give a disk in memory instead, so that
// a full disk, a write-protected one or a file that changes between two
// calls can be shown without touching the host. Every operation takes a name
// as a DOS program gives it and answers with a DOS error number; nothing here
// stops the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/host_fs.h"

namespace ostrovan {

// A whole file written beside the one it replaces and put in its place only
// once complete (see host::FileReplacement). Abandoned when destroyed
// uncommitted.
class Replacement {
 public:
  virtual ~Replacement() = default;
  // Buffers bytes; the first write failure is kept and reported by Commit().
  virtual void Write(std::span<const std::uint8_t> bytes) = 0;
  // Makes what was written durable; 0 or the first failure.
  virtual int Sync() = 0;
  // Puts the new file in the old one's place; 0 or a DOS error number, after
  // which the new file is gone and the old one as it was.
  virtual int Commit() = 0;
  virtual void Abandon() = 0;
  virtual std::int64_t Size() const = 0;
  // True when a name leads to the new file being written.
  virtual bool IsNewFile(std::string_view dos_name) const = 0;
};

class Disk {
 public:
  virtual ~Disk() = default;

  // A file handle is a small number that only this disk understands.
  virtual host::Opened Open(std::string_view dos_name, host::OpenMode mode) = 0;
  virtual int Read(int file, void* data, std::size_t size, std::size_t& got) = 0;
  virtual int Write(int file, const void* data, std::size_t size) = 0;
  virtual int Close(int file) = 0;
  // -1 when the disk cannot copy between these files itself (see
  // host::CopyRange); else 0 or a DOS error number.
  virtual int CopyRange(int in, int out, std::uint64_t max, std::uint64_t& copied) = 0;
  virtual std::int64_t Size(int file) = 0;
  virtual int Delete(std::string_view dos_name) = 0;
  virtual bool SameFile(std::string_view a, std::string_view b) = 0;
  virtual host::Matches MatchFiles(std::string_view dos_dir, std::string_view pattern) = 0;

  // Begins replacing `dos_name`; the new file is named after `stem` (see
  // host::FileReplacement::Begin). On failure `error` is set and the result
  // is null.
  virtual std::unique_ptr<Replacement> BeginReplacement(std::string_view dos_name,
                                                        std::string_view stem, int& error) = 0;
  // Replaces a whole file with `bytes`, durably, through BeginReplacement.
  // 0 or a DOS error number.
  int ReplaceFile(std::string_view dos_name, std::span<const std::uint8_t> bytes);

  // The host path of the program a name resolves to, for starting it: an
  // executable regular file. "" when the name leads to anything else.
  virtual std::string ProgramFile(std::string_view dos_name) = 0;
};

// Reads from an open file until `data` is full or the file ends; `got` is
// what was read, also when a read fails part way. 0 or a DOS error number.
int ReadUpTo(Disk& disk, int file, std::span<std::uint8_t> data, std::size_t& got);

// The host's disk, shared by the whole program. Only the programs' entry
// points name it; everything else is given its disk.
Disk& HostDisk();

}  // namespace ostrovan
