// Starting another program on the host and waiting for it. The command
// interpreter decides which file to run; this is only how a file is run.
#pragma once

#include <string>
#include <vector>

namespace ostrovan::host {

// The directories of the program search path, in order (PATH on POSIX hosts).
// Empty entries are left out: the caller searches the current directory first.
std::vector<std::string> ProgramSearchPath();

// True when the host path names a regular file (after links) that this user
// may run.
bool IsProgramFile(const std::string& path);

// The outcome of one run. `error` is 0 when the program started, else the DOS
// start error: 2 (not found), 5 (not runnable), 8 (out of memory) or 11 (not
// a program). `status` is its exit status, or 128 + N when signal N ended it.
struct ProgramRun {
  int status = 0;
  int error = 0;
};

// Runs the program file at `path` (never through a shell) with `args` after
// its own name, sharing this process's environment, current directory and
// console, and waits for it. While it runs the break keys are its business:
// this process ignores SIGINT and SIGQUIT and the program gets them as it
// would from a shell.
ProgramRun RunProgramFile(const std::string& path, const std::vector<std::string>& args);

}  // namespace ostrovan::host
