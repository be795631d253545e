#include "common/byte_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/dos_error.h"
#include "common/host_fs.h"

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
    host::Close(fd_);
  }
}

void ByteFile::Open(std::string_view name, int mode) {
  if (fd_ >= 0) Close();
  name_ = std::string(name);
  host::Opened o = host::Open(name, static_cast<host::OpenMode>(mode));
  if (o.error) RuntimeErrorStop(o.error, name_);
  fd_ = o.fd;
  if (!buf_) buf_ = std::make_unique<std::uint8_t[]>(kBufferSize);
  rpos_ = rlen_ = wlen_ = 0;
  OpenFiles().push_back(this);
}

void ByteFile::OpenRead(std::string_view name) { Open(name, int(host::OpenMode::kRead)); }
void ByteFile::OpenReadWrite(std::string_view name) {
  Open(name, int(host::OpenMode::kReadWrite));
}
void ByteFile::Create(std::string_view name) { Open(name, int(host::OpenMode::kCreate)); }

void ByteFile::Close() {
  if (fd_ < 0) return;
  Flush();
  Forget();
  int fd = fd_;
  fd_ = -1;
  if (int err = host::Close(fd)) RuntimeErrorStop(err, name_);
}

void ByteFile::Fill() {
  rpos_ = 0;
  rlen_ = 0;
  std::size_t got = 0;
  if (int err = host::Read(fd_, buf_.get(), kBufferSize, got)) RuntimeErrorStop(err, name_);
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

std::uint8_t ByteFile::ReadByte() {
  if (Eof()) RuntimeErrorStop(kReadPastEnd, name_);
  return buf_[rpos_++];
}

void ByteFile::Skip(std::int64_t n) {
  while (n > 0) {
    auto avail = Peek();
    if (avail.empty()) RuntimeErrorStop(kReadPastEnd, name_);
    std::size_t take = std::size_t(std::min<std::int64_t>(n, std::int64_t(avail.size())));
    Consume(take);
    n -= std::int64_t(take);
  }
}

bool ByteFile::FlushQuietly() {
  if (wlen_ == 0) return true;
  std::size_t n = wlen_;
  wlen_ = 0;
  return host::Write(fd_, buf_.get(), n) == 0;
}

void ByteFile::Flush() {
  if (wlen_ == 0) return;
  std::size_t n = wlen_;
  wlen_ = 0;
  if (int err = host::Write(fd_, buf_.get(), n)) RuntimeErrorStop(err, name_);
}

void ByteFile::WriteByte(std::uint8_t b) {
  if (wlen_ == kBufferSize) Flush();
  buf_[wlen_++] = b;
}

void ByteFile::Write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    if (wlen_ == kBufferSize) Flush();
    std::size_t take = std::min(bytes.size(), kBufferSize - wlen_);
    std::memcpy(buf_.get() + wlen_, bytes.data(), take);
    wlen_ += take;
    bytes = bytes.subspan(take);
  }
}

void ByteFile::Write(std::string_view text) {
  Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void CopyBytes(ByteFile& in, ByteFile& out, std::int64_t count) {
  while (count > 0) {
    auto avail = in.Peek();
    if (avail.empty()) {
      out.Flush();
      RuntimeErrorStop(kReadPastEnd, in.Name());
    }
    std::size_t take = std::size_t(std::min<std::int64_t>(count, std::int64_t(avail.size())));
    out.Write(avail.first(take));
    in.Consume(take);
    count -= std::int64_t(take);
  }
}

void CopyRest(ByteFile& in, ByteFile& out) {
  for (auto avail = in.Peek(); !avail.empty(); avail = in.Peek()) {
    out.Write(avail);
    in.Consume(avail.size());
  }
}

}  // namespace ostrovan
