/*
 * Writes the packed world into a new temporary file beside OUT and renames it to OUT only when
 * Commit finds no error. Begin must come first; Put collects bytes in a 128 KiB buffer that is
 * written out when full and at Commit, keeping the first write error; Abandon or the destructor
 * closes and deletes the temporary file.
 */
#include "tools/packed_world_writer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/dos_error.h"
#include "common/host_fs.h"

namespace ostrovan::tools {
namespace {

// The temporary name carries the ".$$$" extension, so that one left behind
// by a killed run goes with the world builder's other temporary files.
std::string TemporaryName(const std::string& out_path, int attempt) {
  // Example: "w/DEMO.$$$" on attempt 2 gives "w/squish92-2.$$$"; an OUT without a slash gives a
  // name in the current directory.
  std::size_t slash = out_path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : out_path.substr(0, slash + 1);
  std::string stem = attempt == 0 ? "squish92" : "squish92-" + std::to_string(attempt);
  return dir + stem + ".$$$";
}

}  // namespace

PackedWorldWriter::~PackedWorldWriter() {
  if (!committed_) Abandon();
}

int PackedWorldWriter::Begin(std::string_view out_name) {
  host::Resolved out = host::Resolve(out_name, /*for_create=*/true);
  if (out.error) return out.error;
  out_path_ = out.path;
  // Creating OUT would fail where writing it would; find that out first.
  if (host::Resolve(out_name).error == 0) {
    host::Opened probe = host::Open(out_name, host::OpenMode::kReadWrite);
    if (probe.error) return probe.error;
    host::Close(probe.fd);
  }
  // A name that exists in any spelling belongs to someone else.
  for (int attempt = 0;; ++attempt) {
    temp_path_ = TemporaryName(out_path_, attempt);
    if (host::Resolve(temp_path_).error != 0) break;
  }
  host::Opened o = host::Open(temp_path_, host::OpenMode::kCreate);
  if (o.error) {
    // Cleared so that Abandon, which the destructor calls, deletes nothing this writer failed to
    // create.
    temp_path_.clear();
    return o.error;
  }
  fd_ = o.fd;
  buf_ = std::make_unique<std::uint8_t[]>(kBufferSize);
  return kNoError;
}

void PackedWorldWriter::FlushBuffer() {
  // After the first failure, later flushes only drop the buffer, so error_ keeps the earliest
  // error.
  if (len_ > 0 && error_ == 0) error_ = host::Write(fd_, buf_.get(), len_);
  len_ = 0;
}

void PackedWorldWriter::Put(std::span<const std::uint8_t> bytes) {
  // size_ counts every byte handed in, including those still waiting in the buffer.
  size_ += std::int64_t(bytes.size());
  while (!bytes.empty()) {
    if (len_ == kBufferSize) FlushBuffer();
    std::size_t take = std::min(bytes.size(), kBufferSize - len_);
    std::memcpy(buf_.get() + len_, bytes.data(), take);
    len_ += take;
    bytes = bytes.subspan(take);
  }
}

int PackedWorldWriter::Commit() {
  FlushBuffer();
  // fd_ is reset before closing so that Abandon, if it runs below, does not close the descriptor a
  // second time.
  int fd = fd_;
  fd_ = -1;
  // A close error is kept only when nothing failed earlier.
  if (int err = host::Close(fd); err && error_ == 0) error_ = err;
  if (error_ == 0) {
    std::error_code ec;
    std::filesystem::rename(temp_path_, out_path_, ec);
    if (ec) error_ = host::ErrorFromErrno(ec.value());
  }
  if (error_) {
    Abandon();
    return error_;
  }
  committed_ = true;
  return kNoError;
}

bool PackedWorldWriter::IsTemporary(std::string_view name) const {
  // temp_path_ is empty before Begin creates the file and after Abandon, and then no name matches.
  return !temp_path_.empty() && host::SameFile(name, temp_path_);
}

void PackedWorldWriter::Abandon() {
  if (fd_ >= 0) host::Close(fd_);
  fd_ = -1;
  if (!temp_path_.empty()) host::Delete(temp_path_);
  temp_path_.clear();
}

}  // namespace ostrovan::tools
