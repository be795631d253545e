// What every disk does the same way, built on its own operations.
#include "common/disk.h"

#include "common/dos_error.h"
#include "common/program_run.h"

namespace ostrovan {

int Disk::ReplaceFile(std::string_view dos_name, std::span<const std::uint8_t> bytes) {
  int error = 0;
  // The process number keeps two programs replacing files in one directory
  // from trying the same new names.
  std::unique_ptr<Replacement> file =
      BeginReplacement(dos_name, "~sv" + std::to_string(host::ProcessId()), error);
  if (!file) return error;
  file->Write(bytes);
  if (int err = file->Sync()) return err;
  return file->Commit();
}

int ReadUpTo(Disk& disk, int file, std::span<std::uint8_t> data, std::size_t& got) {
  got = 0;
  while (got < data.size()) {
    std::size_t n = 0;
    if (int error = disk.Read(file, data.data() + got, data.size() - got, n)) return error;
    if (n == 0) break;
    got += n;
  }
  return NoError;
}

}  // namespace ostrovan
