#include "common/backup_file.h"

#include <memory>

#include "common/disk.h"
#include "common/dos_error.h"
#include "common/io_buffer.h"

namespace ostrovan {

int KeepBackup(Disk& disk, std::string_view dos_name, std::string_view backup_name) {
  host::Opened in = disk.Open(dos_name, host::OpenMode::Read);
  // Nothing there, or nothing this user can read (a directory in its place):
  // there is nothing to keep, and the save that follows reports the name's
  // own trouble.
  if (in.error == FileNotFound || in.error == PathNotFound || in.error == AccessDenied)
    return NoError;
  if (in.error) return in.error;
  if (in.device) {
    disk.Close(in.fd);
    return NoError;
  }
  int error = NoError;
  std::unique_ptr<Replacement> backup = disk.BeginReplacement(backup_name, "~bk", error);
  IoBuffer buf = MakeIoBuffer();
  for (std::size_t got = IoBufferSize; !error && got == IoBufferSize;) {
    error = ReadUpTo(disk, in.fd, std::span(buf.get(), IoBufferSize), got);
    if (!error) backup->Write(std::span(buf.get(), got));
  }
  disk.Close(in.fd);
  if (!error) error = backup->Sync();
  if (!error) error = backup->Commit();
  return error;
}

}  // namespace ostrovan
