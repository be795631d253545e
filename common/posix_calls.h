// The few things the POSIX host files do that Linux has a call of its own
// for. Each has two whole files: *_linux.cc with Linux's call, picked where
// the configure finds it, and *_posix.cc with POSIX calls alone, for every
// other POSIX system (and for any build with OSTROVAN_PORTABLE_POSIX, so that
// the portable files are built and tested here too).
#pragma once

#include <string>

namespace ostrovan::host {

// Makes a pipe whose two ends are closed in programs this one starts
// (fds[0] to read, fds[1] to write). Gives false when none could be made.
bool OpenCloseOnExecPipe(int fds[2]);

// The path of this program's own file, links followed; "" when the host
// does not tell it.
std::string OwnProgramFile();

}  // namespace ostrovan::host
