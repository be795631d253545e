// The packed world file while squish92 writes it: a file under a temporary
// name beside OUT, buffered, that becomes OUT only when it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ostrovan::tools {

class PackedWorldWriter {
 public:
  static constexpr std::size_t kBufferSize = 128 * 1024;

  PackedWorldWriter() = default;
  PackedWorldWriter(const PackedWorldWriter&) = delete;
  PackedWorldWriter& operator=(const PackedWorldWriter&) = delete;
  // Removes the temporary file unless Commit() succeeded.
  ~PackedWorldWriter();

  // Resolves OUT and creates the temporary file in its directory. Returns a
  // DOS error number; a read-only OUT or a directory of that name is 5.
  int Begin(std::string_view out_name);
  // Buffers bytes; the first write failure is kept and reported by Commit().
  void Put(std::span<const std::uint8_t> bytes);
  void PutByte(std::uint8_t b) { Put(std::span(&b, 1)); }
  // Writes what is buffered, closes the file and gives it OUT's name.
  int Commit();
  // Closes and removes the temporary file.
  void Abandon();

  std::int64_t Size() const { return size_; }
  // True when a name leads to the temporary file being written: a file that
  // did not exist before the run, so it is nothing a list may name.
  bool IsTemporary(std::string_view name) const;

 private:
  void FlushBuffer();

  int fd_ = -1;
  int error_ = 0;
  bool committed_ = false;
  std::string temp_path_, out_path_;
  std::unique_ptr<std::uint8_t[]> buf_;
  std::size_t len_ = 0;
  std::int64_t size_ = 0;
};

}  // namespace ostrovan::tools
