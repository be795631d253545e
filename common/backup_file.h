// Keeping a file's previous bytes before it is replaced.
#pragma once

#include <string_view>

namespace ostrovan::host {

// When `dos_name` is an existing regular file, writes its bytes to
// `backup_name`, replacing an older backup only once the new one is complete
// (as ReplaceFile does). A missing file, or a device, has nothing to keep.
// Gives 0 or the DOS error number of the failure.
int KeepBackup(std::string_view dos_name, std::string_view backup_name);

}  // namespace ostrovan::host
