// Windows' own error codes as the DOS error numbers the programs report.
// Windows kept the DOS numbers for the common cases; the rest are mapped.
#pragma once

namespace ostrovan::host {

int ErrorFromWin32(unsigned long code);

}  // namespace ostrovan::host
