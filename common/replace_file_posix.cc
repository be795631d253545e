/*
 * Begin sorts the target into a directory, a device or pipe, a read-only file or a regular file,
 * then creates the temporary file beside it. Sync flushes and fsyncs. Commit restores the old
 * permission bits, closes the file and renames it over the target, or abandons it on any error.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/read_only_posix.h"
#include "common/replace_file.h"

namespace ostrovan::host {
namespace {

int OpenForWrite(const std::string& path, int flags) {
  int fd;
  do {
    // EINTR retries the open; 0666, less the umask, applies only when O_CREAT creates the file.
    fd = open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

int FileReplacement::Begin(std::string_view dos_name, std::string_view stem) {
  if (int error = ResolveTarget(dos_name)) return error;

  struct stat old;
  if (stat(target_.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return AccessDenied;
    if (!S_ISREG(old.st_mode)) {
      // A device or a pipe holds no file to keep: its bytes go straight to it.
      in_place_ = true;
      fd_ = OpenForWrite(target_, O_TRUNC);
      return fd_ < 0 ? ErrorFromErrno(errno) : NoError;
    }
    if (HasReadOnlyAttribute(old)) return AccessDenied;
    keep_mode_ = true;
    // The 07777 mask keeps the setuid, setgid and sticky bits too, for Commit's fchmod.
    mode_ = old.st_mode & 07777;
    // A symbolic link stays one: what it points to is replaced.
    if (char* real = realpath(target_.c_str(), nullptr)) {
      target_ = real;
      std::free(real);
    }
  }

  // This is the directory with its slash: /a/b.txt gives /a/. Without a slash, npos + 1 wraps to 0
  // and gives "".
  std::string dir = target_.substr(0, target_.rfind('/') + 1);
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temp_path_ = TemporaryPath(dir, stem, attempt);
    // A name that exists in any spelling belongs to someone else.
    if (Resolve(temp_path_).error == 0) continue;
    fd_ = OpenForWrite(temp_path_, O_CREAT | O_EXCL);
    // An existing name moves on to the next attempt, up to attempt 1000; any other failure gives
    // up.
    if (fd_ < 0 && (errno != EEXIST || attempt >= 1000)) {
      int err = ErrorFromErrno(errno);
      temp_path_.clear();
      return err;
    }
  }
  return NoError;
}

int FileReplacement::Sync() {
  FlushBuffer();
  if (error_ == 0 && !in_place_ && fsync(fd_) != 0) error_ = ErrorFromErrno(errno);
  return error_;
}

int FileReplacement::Commit() {
  FlushBuffer();
  if (error_ == 0 && keep_mode_ && fchmod(fd_, mode_) != 0) error_ = ErrorFromErrno(errno);
  int fd = fd_;
  fd_ = -1;
  // Only the first error is kept: a close failure counts when nothing failed before it.
  if (int err = host::Close(fd); err && error_ == 0) error_ = err;
  if (error_ == 0 && !in_place_ && rename(temp_path_.c_str(), target_.c_str()) != 0)
    error_ = ErrorFromErrno(errno);
  if (error_) {
    Abandon();
    return error_;
  }
  committed_ = true;
  return NoError;
}

}  // namespace ostrovan::host
