// DOS error numbers and the run-time error stop.
//
// A program ends early by throwing ProgramStop; its main() catches it through
// RunProgram and returns the status. Unwinding closes (and so flushes) every
// open file on the way out, so what was written before a failure stays on disk.
#pragma once

#include <functional>
#include <string_view>

namespace ostrovan {

enum DosError : int {
  kNoError = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kNotEnoughMemory = 8,
  kBadFormat = 11,
  kReadPastEnd = 100,
  kDiskWriteError = 101,
  kWriteProtected = 150,
  kDriveNotReady = 152,
  kHardwareFailure = 162,
};

// Short English description of an error number, for the run-time error line.
std::string_view DescribeError(int code);

struct ProgramStop {
  int status;
};

// Writes "Runtime error N: description NAME" on standard error and ends the
// program with status N.
[[noreturn]] void RuntimeErrorStop(int code, std::string_view name);

// Runs a program's body, with a file-size limit taken as a full disk, and turns a ProgramStop into its exit status; a body
// that returns normally gives its own status.
int RunProgram(const std::function<int()>& body);

}  // namespace ostrovan
