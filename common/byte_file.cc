#include "common/byte_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"

namespace ostrovan {
namespace {

// Files with a write buffer: few at a time, so a plain list serves.
std::vector<ByteFile*>& OpenFiles() {
  static std::vector<ByteFile*> files;
  return files;
}

}  // namespace

void FlushPendingWrites() {
  for (ByteFile* f : OpenFiles()) f->Flush();
}

void ByteFile::Forget() {
  auto& files = OpenFiles();
  files.erase(std::remove(files.begin(), files.end(), this), files.end());
}

ByteFile::~ByteFile() {
  Forget();
  if (fd_ >= 0) {
    FlushQuietly();
    disk_->Close(fd_);
  }
}

int ByteFile::TryOpen(std::string_view name, int mode) {
  if (fd_ >= 0) Close();
  name_ = std::string(name);
  host::Opened o = disk_->Open(name, static_cast<host::OpenMode>(mode));
  if (o.error) return o.error;
  fd_ = o.fd;
  if (!buf_) buf_ = MakeIoBuffer(BufferSize);
  rpos_ = rlen_ = wlen_ = 0;
  OpenFiles().push_back(this);
  return NoError;
}

void ByteFile::Open(std::string_view name, int mode) {
  if (int err = TryOpen(name, mode)) RuntimeErrorStop(err, name_);
}

void ByteFile::OpenRead(std::string_view name) {
  Open(name, int(host::OpenMode::Read));
}
int ByteFile::TryOpenRead(std::string_view name) {
  return TryOpen(name, int(host::OpenMode::Read));
}
void ByteFile::OpenReadWrite(std::string_view name) {
  Open(name, int(host::OpenMode::ReadWrite));
}
void ByteFile::Create(std::string_view name) {
  Open(name, int(host::OpenMode::Create));
}

void ByteFile::Close() {
  if (fd_ < 0) return;
  Flush();
  Forget();
  int fd = fd_;
  fd_ = -1;
  if (int err = disk_->Close(fd)) RuntimeErrorStop(err, name_);
}

void ByteFile::Fill() {
  rpos_ = 0;
  rlen_ = 0;
  std::size_t got = 0;
  if (int err = disk_->Read(fd_, buf_.get(), BufferSize, got)) RuntimeErrorStop(err, name_);
  rlen_ = got;
}

bool ByteFile::Eof() {
  if (rpos_ < rlen_) return false;
  Fill();
  return rlen_ == 0;
}

std::span<const std::uint8_t> ByteFile::Peek() {
  if (rpos_ >= rlen_) Fill();
  return {buf_.get() + rpos_, rlen_ - rpos_};
}

void ByteFile::Skip(std::int64_t n) {
  while (n > 0) {
    auto avail = Peek();
    if (avail.empty()) RuntimeErrorStop(ReadPastEnd, name_);
    std::size_t take = std::size_t(std::min<std::int64_t>(n, std::int64_t(avail.size())));
    Consume(take);
    n -= std::int64_t(take);
  }
}

bool ByteFile::FlushQuietly() {
  if (wlen_ == 0) return true;
  std::size_t n = wlen_;
  wlen_ = 0;
  return disk_->Write(fd_, buf_.get(), n) == 0;
}

void ByteFile::Flush() {
  if (wlen_ == 0) return;
  std::size_t n = wlen_;
  wlen_ = 0;
  if (int err = disk_->Write(fd_, buf_.get(), n)) RuntimeErrorStop(err, name_);
}

void ByteFile::WriteByte(std::uint8_t b) {
  if (wlen_ == BufferSize) Flush();
  buf_[wlen_++] = b;
}

void ByteFile::Write(std::span<const std::uint8_t> bytes) {
  // A failed flush stops the program: there is never an error to hand on.
  AppendBuffered(buf_.get(), BufferSize, wlen_, bytes, [this] {
    Flush();
    return 0;
  });
}

void ByteFile::Write(std::string_view text) {
  Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Copies up to `count` bytes: first what `in` holds buffered, then inside the
// host where it can, which spares the copy through this process. Stops at the
// end of `in`; gives the bytes copied.
std::int64_t CopyInHost(ByteFile& in, ByteFile& out, std::int64_t count) {
  std::int64_t done = 0;
  if (in.rpos_ < in.rlen_) {
    std::size_t take =
        std::size_t(std::min<std::int64_t>(count, std::int64_t(in.rlen_ - in.rpos_)));
    out.Write(std::span<const std::uint8_t>(in.buf_.get() + in.rpos_, take));
    in.Consume(take);
    done += std::int64_t(take);
  }
  if (done == count) return done;
  out.Flush();
  // Only a disk that holds both files can copy between them.
  while (done < count && in.disk_ == out.disk_) {
    std::uint64_t copied = 0;
    int err = in.disk_->CopyRange(in.fd_, out.fd_, std::uint64_t(count - done), copied);
    if (err < 0) break;  // not between these files: the caller buffers
    if (err) RuntimeErrorStop(err, err == DiskWriteError ? out.name_ : in.name_);
    if (copied == 0) return done;
    done += std::int64_t(copied);
  }
  // Through the buffers for what the host could not copy.
  while (done < count) {
    auto avail = in.Peek();
    if (avail.empty()) break;
    std::size_t take =
        std::size_t(std::min<std::int64_t>(count - done, std::int64_t(avail.size())));
    out.Write(avail.first(take));
    in.Consume(take);
    done += std::int64_t(take);
  }
  return done;
}

void CopyRest(ByteFile& in, ByteFile& out) {
  CopyInHost(in, out, INT64_MAX);
}

}  // namespace ostrovan
