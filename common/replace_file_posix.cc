#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/replace_file.h"

namespace ostrovan::host {
namespace {

int OpenForWrite(const std::string& path, int flags) {
  int fd;
  do {
    fd = open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A device or a pipe holds no file to keep: its bytes go straight to it.
int WriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
  int fd = OpenForWrite(path, O_TRUNC);
  if (fd < 0) return ErrorFromErrno(errno);
  int err = Write(fd, bytes.data(), bytes.size());
  int close_err = Close(fd);
  return err ? err : close_err;
}

}  // namespace

int ReplaceFile(std::string_view dos_name, std::span<const std::uint8_t> bytes) {
  if (dos_name.empty()) return kFileNotFound;
  Resolved r = Resolve(dos_name, /*for_create=*/true);
  if (r.error) return r.error;
  std::string target = r.path;

  struct stat old;
  bool exists = stat(target.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return kAccessDenied;
    if (!S_ISREG(old.st_mode)) return WriteInPlace(target, bytes);
    // The read-only attribute holds for root as well.
    if ((old.st_mode & 0222) == 0) return kAccessDenied;
    // A symbolic link stays one: what it points to is replaced.
    if (char* real = realpath(target.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }

  std::string dir = target.substr(0, target.rfind('/') + 1);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = dir + "~sv" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".$$$";
    fd = OpenForWrite(temp, O_CREAT | O_EXCL);
    if (fd < 0 && (errno != EEXIST || attempt == 100)) return ErrorFromErrno(errno);
  }

  int err = Write(fd, bytes.data(), bytes.size());
  if (!err && exists && fchmod(fd, old.st_mode & 07777) != 0) err = ErrorFromErrno(errno);
  // Some file systems report a full disk only when the data is flushed.
  if (!err && fsync(fd) != 0) err = ErrorFromErrno(errno);
  int close_err = Close(fd);
  if (!err) err = close_err;
  if (!err && rename(temp.c_str(), target.c_str()) != 0) err = ErrorFromErrno(errno);
  if (err) unlink(temp.c_str());
  return err;
}

}  // namespace ostrovan::host
