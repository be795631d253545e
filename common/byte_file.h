// A DOS file of bytes on a disk, buffered. Every operation that fails ends the
// program with the run-time error stop, naming the file as the program gave it. Reads
// and writes go through 128 KiB buffers, yet what ends up on disk is what a
// byte-at-a-time program would leave: a failure flushes every byte before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/io_buffer.h"

namespace ostrovan {

class Disk;

class ByteFile {
 public:
  static constexpr std::size_t BufferSize = IoBufferSize;

  explicit ByteFile(Disk& disk) : disk_(&disk) {}
  ByteFile(const ByteFile&) = delete;
  ByteFile& operator=(const ByteFile&) = delete;
  // Closes without checking: the path of a stop, where the first failure is
  // the one reported. Normal code calls Close().
  ~ByteFile();

  void OpenRead(std::string_view name);
  // Opens for reading without stopping: 0 or the DOS error number.
  int TryOpenRead(std::string_view name);
  void OpenReadWrite(std::string_view name);
  // Creates the file, or truncates an existing one to nothing.
  void Create(std::string_view name);
  void Close();
  const std::string& Name() const { return name_; }

  // True when no byte is left to read.
  bool Eof();
  // The bytes buffered for reading, refilling when empty; empty at the end.
  std::span<const std::uint8_t> Peek();
  // Takes `n` bytes of what Peek() showed.
  void Consume(std::size_t n) { rpos_ += n; }
  // Reads and drops `n` bytes; stops with error 100 when the file ends first.
  void Skip(std::int64_t n);

  void WriteByte(std::uint8_t b);
  void Write(std::span<const std::uint8_t> bytes);
  void Write(std::string_view text);
  // Hands the written bytes to the host now.
  void Flush();

 private:
  friend void FlushPendingWrites();
  friend std::int64_t CopyInHost(ByteFile& in, ByteFile& out, std::int64_t count);
  void Open(std::string_view name, int mode);
  int TryOpen(std::string_view name, int mode);
  void Forget();
  void Fill();
  bool FlushQuietly();

  Disk* disk_;
  int fd_ = -1;
  std::string name_;
  IoBuffer buf_;
  std::size_t rpos_ = 0, rlen_ = 0;  // reading: buffered bytes [rpos_, rlen_)
  std::size_t wlen_ = 0;             // writing: bytes waiting in the buffer
};

// Hands every open file's written bytes to the host. The console calls it
// before each message, so a message never reports progress that a failed
// write had not yet made: the order of messages and failures is the one a
// byte-at-a-time program shows.
void FlushPendingWrites();

// Copies what is left of `in` to `out`.
void CopyRest(ByteFile& in, ByteFile& out);

}  // namespace ostrovan
