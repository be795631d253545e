// The file services on Windows. The file system already works the DOS way:
// letter case is ignored, `\` and `/` both separate, the read-only attribute
// is the file's own, and its error codes are DOS error numbers. What is left
// is to give each open file an int (a C run-time descriptor over the handle)
// and to report the few cases Windows names differently.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/win32_error.h"

namespace ostrovan::host {
namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// Not named by mingw's headers.
constexpr DWORD ErrorDiskQuotaExceeded = 1295;

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

DWORD Attributes(const std::string& path) {
  return GetFileAttributesA(path.c_str());
}

bool IsDirectory(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsReadOnly(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

HANDLE HandleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

std::string Join(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (IsSeparator(dir.back()) || dir.back() == ':') return dir + std::string(name);
  return dir + "\\" + std::string(name);
}

}  // namespace

int ErrorFromWin32(unsigned long code) {
  switch (code) {
    case ERROR_SUCCESS:
      return NoError;
    case ERROR_FILE_NOT_FOUND:
      return FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
      return PathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
      return TooManyOpenFiles;
    case ERROR_HANDLE_EOF:
      return ReadPastEnd;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
    case ErrorDiskQuotaExceeded:
      return DiskWriteError;
    case ERROR_WRITE_PROTECT:
      return WriteProtected;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
      return DriveNotReady;
    case ERROR_CRC:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return HardwareFailure;
    default:
      return AccessDenied;
  }
}

int ErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return NoError;
    case ENOENT:
      return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return PathNotFound;
    case EMFILE:
    case ENFILE:
      return TooManyOpenFiles;
    case ENOSPC:
    case EFBIG:
      return DiskWriteError;
    case EROFS:
      return WriteProtected;
    case ENXIO:
    case ENODEV:
      return DriveNotReady;
    case EIO:
      return HardwareFailure;
    default:
      return AccessDenied;
  }
}

Resolved Resolve(std::string_view dos_name, bool for_create) {
  Resolved r;
  r.path = std::string(dos_name);
  if (dos_name.empty()) {
    r.error = FileNotFound;
    return r;
  }
  DWORD attributes = Attributes(r.path);
  // "NAME\" names a directory: for a file it is a path that does not exist.
  if (IsSeparator(dos_name.back()) && dos_name.find_first_not_of("/\\") != std::string_view::npos) {
    if (!IsDirectory(attributes)) r.error = PathNotFound;
    return r;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES) return r;
  r.error = ErrorFromWin32(GetLastError());
  if (r.error != PathNotFound) r.error = for_create ? NoError : FileNotFound;
  return r;
}

Opened Open(std::string_view dos_name, OpenMode mode) {
  Opened o;
  Resolved r = Resolve(dos_name, mode == OpenMode::Create);
  if (r.error) {
    o.error = r.error;
    return o;
  }
  // Windows refuses a directory opened as a file with its own access-denied
  // error. The read-only attribute is tested here as well: Wine lets an
  // administrator (root) write such a file, Windows lets nobody.
  if (mode != OpenMode::Read && IsReadOnly(Attributes(r.path))) {
    o.error = AccessDenied;
    return o;
  }
  DWORD access = GENERIC_READ, disposition = OPEN_EXISTING;
  int flags = _O_BINARY | _O_RDONLY;
  if (mode == OpenMode::ReadWrite) {
    access = GENERIC_READ | GENERIC_WRITE;
    flags = _O_BINARY | _O_RDWR;
  } else if (mode == OpenMode::Create) {
    access = GENERIC_WRITE;
    disposition = CREATE_ALWAYS;
    flags = _O_BINARY | _O_WRONLY;
  }
  HANDLE h = CreateFileA(r.path.c_str(), access, ShareAll, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    o.error = ErrorFromWin32(GetLastError());
    return o;
  }
  // NUL, CON and pipes are no files on a disk.
  o.device = GetFileType(h) != FILE_TYPE_DISK;
  o.fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), flags);
  if (o.fd < 0) {
    CloseHandle(h);
    o.error = TooManyOpenFiles;
  }
  return o;
}

int Read(int fd, void* data, std::size_t size, std::size_t& got) {
  got = 0;
  DWORD n = 0;
  DWORD want = DWORD(std::min<std::size_t>(size, 1u << 30));
  if (!ReadFile(HandleOf(fd), data, want, &n, nullptr)) {
    DWORD code = GetLastError();
    // A pipe whose writer has gone has simply ended.
    if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) return NoError;
    return ErrorFromWin32(code);
  }
  got = n;
  return NoError;
}

int Write(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    DWORD n = 0;
    DWORD want = DWORD(std::min<std::size_t>(size, 1u << 30));
    if (!WriteFile(HandleOf(fd), p, want, &n, nullptr)) return ErrorFromWin32(GetLastError());
    if (n == 0) return DiskWriteError;
    p += n;
    size -= n;
  }
  return NoError;
}

// Windows has no call that copies between two open files, so the caller's
// buffers do it.
int CopyRange(int, int, std::uint64_t, std::uint64_t& copied) {
  copied = 0;
  return -1;
}

int Close(int fd) {
  return _close(fd) == 0 ? NoError : ErrorFromErrno(errno);
}

std::int64_t Size(int fd) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(HandleOf(fd), &size)) return -1;
  return size.QuadPart;
}

int Delete(std::string_view dos_name) {
  Resolved r = Resolve(dos_name);
  if (r.error) return r.error;
  DWORD attributes = Attributes(r.path);
  if (IsDirectory(attributes) || IsReadOnly(attributes)) return AccessDenied;
  if (!DeleteFileA(r.path.c_str())) return ErrorFromWin32(GetLastError());
  return NoError;
}

bool SameFile(std::string_view a, std::string_view b) {
  BY_HANDLE_FILE_INFORMATION info[2];
  std::string_view names[2] = {a, b};
  for (int i = 0; i < 2; ++i) {
    Resolved r = Resolve(names[i]);
    if (r.error) return false;
    HANDLE h = CreateFileA(r.path.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = GetFileInformationByHandle(h, &info[i]);
    CloseHandle(h);
    if (!ok) return false;
  }
  return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
         info[0].nFileIndexHigh == info[1].nFileIndexHigh &&
         info[0].nFileIndexLow == info[1].nFileIndexLow;
}

Matches MatchFiles(std::string_view dos_dir, std::string_view pattern) {
  Matches m;
  std::string dir;
  if (!dos_dir.empty()) {
    Resolved r = Resolve(dos_dir);
    if (r.error || !IsDirectory(Attributes(r.path))) {
      m.error = PathNotFound;
      return m;
    }
    dir = r.path;
  }
  // Every entry, matched here: Windows' own wildcards also match the short
  // 8.3 names, which DOS programs never saw.
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA(Join(dir, "*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) {
    DWORD code = GetLastError();
    m.error = code == ERROR_FILE_NOT_FOUND ? FileNotFound : ErrorFromWin32(code);
    return m;
  }
  std::vector<std::string> names;
  do {
    const DWORD skip =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    if ((entry.dwFileAttributes & skip) == 0 && WildcardMatch(pattern, entry.cFileName))
      names.emplace_back(entry.cFileName);
  } while (FindNextFileA(find, &entry));
  FindClose(find);
  std::sort(names.begin(), names.end());
  for (auto& n : names) m.paths.push_back(Join(dir, n));
  if (m.paths.empty()) m.error = FileNotFound;
  return m;
}

}  // namespace ostrovan::host
