// What every disk does the same way, built on its own operations.
#include "common/disk.h"

#include "common/program_run.h"

namespace ostrovan {

int Disk::ReplaceFile(std::string_view dos_name, std::span<const std::uint8_t> bytes) {
  int error = 0;
  // The process number keeps two programs replacing files in one directory
  // from trying the same new names.
  std::unique_ptr<Replacement> file = BeginReplacement(dos_name, "~sv" + std::to_string(host::ProcessId()), error);
  if (!file) return error;
  file->Write(bytes);
  if (int err = file->Sync()) return err;
  return file->Commit();
}

}  // namespace ostrovan
