// The parts of a file replacement every host shares: the write buffer, the
// test for the new file and giving up. Creating, syncing and moving into place
// are the host's (replace_file_posix.cc, replace_file_win32.cc).
#include "common/replace_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/dos_error.h"
#include "common/host_fs.h"

namespace ostrovan::host {

FileReplacement::~FileReplacement() {
  if (!committed_) Abandon();
}

int FileReplacement::ResolveTarget(std::string_view dos_name) {
  if (dos_name.empty()) return FileNotFound;
  Resolved r = Resolve(dos_name, /*for_create=*/true);
  if (r.error) return r.error;
  target_ = r.path;
  buf_ = MakeIoBuffer(BufferSize);
  return NoError;
}

std::string FileReplacement::TemporaryPath(const std::string& dir, std::string_view stem,
                                           int attempt) {
  return dir + std::string(stem) + (attempt ? "-" + std::to_string(attempt) : "") + ".$$$";
}

void FileReplacement::FlushBuffer() {
  if (len_ > 0 && error_ == 0 && fd_ >= 0) error_ = host::Write(fd_, buf_.get(), len_);
  len_ = 0;
}

void FileReplacement::Write(std::span<const std::uint8_t> bytes) {
  size_ += std::int64_t(bytes.size());
  // After a failure nothing more is written: the error waits for Commit().
  AppendBuffered(buf_.get(), BufferSize, len_, bytes, [this] {
    FlushBuffer();
    return error_;
  });
}

bool FileReplacement::IsNewFile(std::string_view dos_name) const {
  return !temp_path_.empty() && SameFile(dos_name, temp_path_);
}

void FileReplacement::Abandon() {
  if (fd_ >= 0) host::Close(fd_);
  fd_ = -1;
  // The new file is this program's own: nothing of the old one is at stake.
  if (!temp_path_.empty()) host::Delete(temp_path_);
  temp_path_.clear();
}

}  // namespace ostrovan::host
