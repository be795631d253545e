/*
 * Maps DOS names onto a POSIX file system. Resolve splits a name at either separator and walks it
 * part by part, taking an entry of that exact spelling where one exists and else one matching
 * ignoring case; Open, Delete, SameFile and MatchFiles all start from its result. Host failures
 * become DOS numbers through ErrorFromErrno, and calls broken by a signal are retried.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/ascii.h"
#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/read_only_posix.h"

namespace ostrovan::host {
namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// lstat, so a symbolic link counts as existing even when what it points to does not.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// stat follows links, so a link to a directory counts as a directory.
bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `dir` equal to `part` ignoring ASCII case; of several, the first
// in byte order. Empty when there is none.
std::string FindIgnoringCase(const std::string& dir, std::string_view part) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string best;
  while (dirent* e = readdir(d)) {
    std::string_view name = e->d_name;
    // Of "Readme" and "README" for "readme", "README" wins: 'E' sorts before 'e'.
    if (EqualIgnoringCase(name, part) && (best.empty() || name < best)) best = name;
  }
  closedir(d);
  return best;
}

std::string Join(const std::string& dir, std::string_view part) {
  if (dir.empty()) return std::string(part);
  // "/" joined with "usr" gives "/usr", not "//usr".
  if (dir.back() == '/') return dir + std::string(part);
  return dir + "/" + std::string(part);
}

}  // namespace

Resolved Resolve(std::string_view dos_name, bool for_create) {
  std::vector<std::string_view> parts;
  // Empty parts from doubled separators are dropped: "a\/b" gives "a" and "b".
  for (std::size_t i = 0; i < dos_name.size();) {
    std::size_t end = i;
    while (end < dos_name.size() && !IsSeparator(dos_name[end])) ++end;
    if (end > i) parts.push_back(dos_name.substr(i, end - i));
    i = end + 1;
  }
  Resolved r;
  if (!dos_name.empty() && IsSeparator(dos_name[0])) r.path = "/";
  const bool trailing_separator = !parts.empty() && IsSeparator(dos_name.back());
  if (parts.empty()) {
    // An empty name gives 2; "\" alone resolves to "/" with no error.
    if (r.path.empty()) r.error = FileNotFound;
    return r;
  }
  for (std::size_t k = 0; k < parts.size(); ++k) {
    bool last = k + 1 == parts.size();
    // Every part before the last must be a directory, checked before the next part is looked up.
    if (k > 0 && !IsDirectory(r.path)) {
      r.error = PathNotFound;
      return r;
    }
    std::string_view part = parts[k];
    std::string exact = Join(r.path, part);
    // "." and ".." are kept as they are, and an exact spelling wins over a search ignoring case.
    if (part == "." || part == ".." || Exists(exact)) {
      r.path = exact;
    } else if (std::string found = FindIgnoringCase(r.path, part); !found.empty()) {
      r.path = Join(r.path, found);
    } else {
      // The missing part keeps the program's spelling, so a created file is named as the program
      // gave it.
      r.path = exact;
      // With "DIR" present, "DIR\NEW.TXT" gives 2, or 0 when creating; "NONE\X.TXT" gives 3.
      if (!last || trailing_separator)
        r.error = PathNotFound;
      else if (!for_create)
        r.error = FileNotFound;
      return r;
    }
  }
  // "NAME\" names a directory: for a file it is a path that does not exist.
  if (trailing_separator && !IsDirectory(r.path)) r.error = PathNotFound;
  return r;
}

// Any errno not listed, such as EACCES or EPERM, becomes 5.
int ErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return NoError;
    case ENOENT:
      return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return PathNotFound;
    case EMFILE:
    case ENFILE:
      return TooManyOpenFiles;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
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

Opened Open(std::string_view dos_name, OpenMode mode) {
  Opened o;
  if (dos_name.empty()) {
    o.error = FileNotFound;
    return o;
  }
  Resolved r = Resolve(dos_name, mode == OpenMode::Create);
  if (r.error) {
    o.error = r.error;
    return o;
  }
  struct stat st;
  // For Create, a missing file skips both tests below.
  bool exists = stat(r.path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    o.error = AccessDenied;
    return o;
  }
  // Opening to read ignores the read-only attribute.
  if (exists && mode != OpenMode::Read && HasReadOnlyAttribute(st)) {
    o.error = AccessDenied;
    return o;
  }
  // O_CLOEXEC keeps the descriptor out of programs started later.
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read:
      flags |= O_RDONLY;
      break;
    case OpenMode::ReadWrite:
      flags |= O_RDWR;
      break;
    case OpenMode::Create:
      // Create empties an existing file; the 0666 below is further reduced by the umask.
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
  }
  int fd;
  do {
    fd = open(r.path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    int err = errno;
    // ENOENT after a successful resolve means a directory part vanished.
    o.error = ErrorFromErrno(err);
    return o;
  }
  // Checked again on the open descriptor: the name may have changed between stat and open. A
  // failing fstat leaves `device` false.
  if (fstat(fd, &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      close(fd);
      o.error = AccessDenied;
      return o;
    }
    o.device = !S_ISREG(st.st_mode);
  }
  o.fd = fd;
  return o;
}

int Read(int fd, void* data, std::size_t size, std::size_t& got) {
  got = 0;
  for (;;) {
    // One read: a short count is handed back as it is, and only a read broken by a signal is
    // repeated.
    ssize_t n = read(fd, data, size);
    if (n >= 0) {
      got = std::size_t(n);
      return NoError;
    }
    if (errno != EINTR) return errno == EISDIR ? AccessDenied : ErrorFromErrno(errno);
  }
}

int Write(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErrorFromErrno(errno);
    }
    // A write that takes nothing is a write error, so the loop cannot spin forever.
    if (n == 0) return DiskWriteError;
    p += n;
    size -= std::size_t(n);
  }
  return NoError;
}

int Close(int fd) {
  // A close broken by a signal counts as done; it is not repeated.
  if (close(fd) != 0 && errno != EINTR) return ErrorFromErrno(errno);
  return NoError;
}

std::int64_t Size(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return -1;
  return st.st_size;
}

int Delete(std::string_view dos_name) {
  if (dos_name.empty()) return FileNotFound;
  Resolved r = Resolve(dos_name);
  if (r.error) return r.error;
  struct stat st;
  // lstat, so a symbolic link is judged and removed itself, never its target.
  if (lstat(r.path.c_str(), &st) != 0) return ErrorFromErrno(errno);
  if (S_ISDIR(st.st_mode)) return AccessDenied;
  // Refused even though unlink would succeed, as DOS refuses a read-only file.
  if (HasReadOnlyAttribute(st)) return AccessDenied;
  if (unlink(r.path.c_str()) != 0) return ErrorFromErrno(errno);
  return NoError;
}

bool SameFile(std::string_view a, std::string_view b) {
  Resolved ra = Resolve(a), rb = Resolve(b);
  if (ra.error || rb.error) return false;
  struct stat sa, sb;
  // stat follows links, so a link and its target count as one file.
  if (stat(ra.path.c_str(), &sa) != 0 || stat(rb.path.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

Matches MatchFiles(std::string_view dos_dir, std::string_view pattern) {
  Matches m;
  std::string dir;
  if (!dos_dir.empty()) {
    Resolved r = Resolve(dos_dir);
    // A missing or non-directory folder gives 3, never 2.
    if (r.error || !IsDirectory(r.path)) {
      m.error = PathNotFound;
      return m;
    }
    dir = r.path;
  }
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) {
    m.error = ErrorFromErrno(errno);
    return m;
  }
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!WildcardMatch(pattern, name)) continue;
    struct stat st;
    std::string path = Join(dir, name);
    // lstat keeps symbolic links out, even links to regular files.
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(name);
  }
  closedir(d);
  // Byte order puts "B.TXT" before "a.txt".
  std::sort(names.begin(), names.end());
  for (auto& n : names) m.paths.push_back(Join(dir, n));
  // No match gives 2 with an empty list.
  if (m.paths.empty()) m.error = FileNotFound;
  return m;
}

}  // namespace ostrovan::host
