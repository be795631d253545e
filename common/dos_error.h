// DOS error numbers and the run-time error stop.
//
// A program ends early by throwing ProgramStop; its main() catches it through
// RunProgramBody and returns the status. Unwinding closes (and so flushes) every
// open file on the way out, so what was written before a failure stays on disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ostrovan {

enum DosError : int {
  NoError = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  NotEnoughMemory = 8,
  BadFormat = 11,
  ReadPastEnd = 100,
  DiskWriteError = 101,
  WriteProtected = 150,
  DriveNotReady = 152,
  HardwareFailure = 162,
};

// Short English description of an error number, for the run-time error line.
std::string_view DescribeError(int code);
// The tools' own failure line: "cannot read NAME: file not found".
std::string DescribeFailure(std::string_view what, std::string_view name, int code);

struct ProgramStop {
  int status;
};

// Writes "Runtime error N: description NAME" on standard error and ends the
// program with status N.
[[noreturn]] void RuntimeErrorStop(int code, std::string_view name);

// Runs this program's own body in this process (RunChildProgram starts
// another program file), with a file-size limit taken as a full disk, and turns a ProgramStop into
// its exit status; a body that returns normally gives its own status.
int RunProgramBody(const std::function<int()>& body);

}  // namespace ostrovan
