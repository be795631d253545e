// Writing a whole file without ever losing the one it replaces. The bytes go
// to a new file in the same directory, which takes the old one's place only
// once it is complete; a failure removes the new file and leaves the old one
// as it was. A name that stands for a device is written in place, since there
// is no file to keep. Nothing here stops the program: the caller gets the DOS
// error number and decides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/io_buffer.h"

namespace ostrovan::host {

class FileReplacement {
 public:
  static constexpr std::size_t BufferSize = IoBufferSize;

  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // Abandons the new file unless Commit() succeeded.
  ~FileReplacement();

  // Resolves the name, refuses what cannot be written (3 for a missing
  // directory, 5 for a read-only file or a directory of that name), and
  // creates the new file beside it as STEM.$$$ or STEM-N.$$$, a name no file
  // has in any letter case, so that one left by a killed run goes with the
  // other temporary files. Gives a DOS error number.
  int Begin(std::string_view dos_name, std::string_view stem);
  // Buffers bytes; the first write failure is kept and reported by Commit().
  void Write(std::span<const std::uint8_t> bytes);
  // Makes what was written durable before the new file takes the old one's
  // place (some file systems report a full disk only then).
  int Sync();
  // Writes what is buffered, keeps the old file's permission bits, and gives
  // the new file the old one's name (through a symbolic link, its target's).
  int Commit();
  // Closes and removes the new file.
  void Abandon();

  std::int64_t Size() const { return size_; }
  // True when a name leads to the new file being written.
  bool IsNewFile(std::string_view dos_name) const;

 private:
  // What Begin does on every host first: resolves the name into `target_`
  // and makes the buffer. Gives a DOS error number.
  int ResolveTarget(std::string_view dos_name);
  // The new file's name for a try: DIR STEM.$$$, then DIR STEM-N.$$$.
  static std::string TemporaryPath(const std::string& dir, std::string_view stem, int attempt);
  void FlushBuffer();

  int fd_ = -1;
  int error_ = 0;
  bool committed_ = false;
  bool in_place_ = false;
  bool keep_mode_ = false;
  unsigned mode_ = 0;
  std::string temp_path_, target_;
  IoBuffer buf_;
  std::size_t len_ = 0;
  std::int64_t size_ = 0;
};

}  // namespace ostrovan::host
