// Replacing a file on Windows: the new file is written beside the old one and
// moved over it with MoveFileEx, which Windows does in one step on one
// volume. The old file's attributes (hidden, system, archive) go to the new
// one. A device name (NUL, CON, ...) is written in place.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/replace_file.h"
#include "common/win32_error.h"

// windows.h names its own ReplaceFile (ReplaceFileA) by a macro.
#undef ReplaceFile

namespace ostrovan::host {
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A descriptor for a new handle, or -1 with the DOS error in `error`.
int Descriptor(HANDLE h, int& error) {
  if (h == INVALID_HANDLE_VALUE) {
    error = ErrorFromWin32(GetLastError());
    return -1;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY | _O_WRONLY);
  if (fd < 0) {
    CloseHandle(h);
    error = TooManyOpenFiles;
  }
  return fd;
}

// True when the name stands for a device rather than a file on a disk.
bool IsDevice(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool device = GetFileType(h) != FILE_TYPE_DISK;
  CloseHandle(h);
  return device;
}

}  // namespace

int FileReplacement::Begin(std::string_view dos_name, std::string_view stem) {
  if (int error = ResolveTarget(dos_name)) return error;

  int error = NoError;
  if (IsDevice(target_)) {
    in_place_ = true;
    fd_ = Descriptor(CreateFileA(target_.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr),
                     error);
    return error;
  }
  DWORD old = GetFileAttributesA(target_.c_str());
  if (old != INVALID_FILE_ATTRIBUTES) {
    if (old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return AccessDenied;
    keep_mode_ = true;
    mode_ = old;
  }

  std::size_t cut = target_.find_last_of("/\\:");
  std::string dir = cut == std::string::npos ? "" : target_.substr(0, cut + 1);
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temp_path_ = TemporaryPath(dir, stem, attempt);
    if (Resolve(temp_path_).error == 0) continue;
    HANDLE h = CreateFileA(temp_path_.c_str(), GENERIC_WRITE, ShareAll, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS && attempt < 1000)
      continue;
    fd_ = Descriptor(h, error);
    if (fd_ < 0) {
      temp_path_.clear();
      return error;
    }
  }
  return NoError;
}

int FileReplacement::Sync() {
  FlushBuffer();
  if (error_ == 0 && !in_place_ && !FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd_))))
    error_ = ErrorFromWin32(GetLastError());
  return error_;
}

int FileReplacement::Commit() {
  FlushBuffer();
  int fd = fd_;
  fd_ = -1;
  if (int err = host::Close(fd); err && error_ == 0) error_ = err;
  if (error_ == 0 && !in_place_ &&
      !MoveFileExA(temp_path_.c_str(), target_.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error_ = ErrorFromWin32(GetLastError());
  if (error_) {
    Abandon();
    return error_;
  }
  if (keep_mode_) SetFileAttributesA(target_.c_str(), mode_);
  committed_ = true;
  return NoError;
}

}  // namespace ostrovan::host
