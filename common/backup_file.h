// Keeping a file's previous bytes before it is replaced.
#pragma once

#include <string_view>

namespace ostrovan {

class Disk;

// When `dos_name` is an existing file, writes its bytes to `backup_name`,
// replacing an older backup only once the new one is complete. A missing
// file, one that cannot be read, or a device, has nothing to keep. Gives 0 or the DOS error number
// of the failure.
int KeepBackup(Disk& disk, std::string_view dos_name, std::string_view backup_name);

}  // namespace ostrovan
