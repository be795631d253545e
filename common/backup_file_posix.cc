/*
 * Copies an existing regular file into a backup through a FileReplacement, 64 KiB per read; the
 * older backup is replaced only once Sync and Commit both succeed.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "common/backup_file.h"
#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/replace_file.h"

namespace ostrovan::host {

int KeepBackup(std::string_view dos_name, std::string_view backup_name) {
  Resolved r = Resolve(dos_name);
  struct stat st;
  // Unresolvable names, missing files, directories and devices have nothing to keep.
  if (r.error || stat(r.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kNoError;
  Opened in = Open(dos_name, OpenMode::kRead);
  if (in.error) return in.error;
  FileReplacement backup;
  int error = backup.Begin(backup_name, "~bk" + std::to_string(getpid()));
  constexpr std::size_t BufferSize = 64 * 1024;
  auto buf = std::make_unique<std::uint8_t[]>(BufferSize);
  // got starts at 1 so the loop runs; a zero-byte read ends it.
  for (std::size_t got = 1; !error && got > 0;) {
    error = Read(in.fd, buf.get(), BufferSize, got);
    backup.Write(std::span(buf.get(), got));
  }
  Close(in.fd);
  if (!error) error = backup.Sync();
  if (!error) error = backup.Commit();
  return error;
}

}  // namespace ostrovan::host
