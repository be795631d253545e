#include "common/dos_error.h"

#include <cstdio>
#include <string>

#include "common/console.h"

namespace ostrovan {

std::string_view DescribeError(int code) {
  switch (code) {
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "path not found";
    case kTooManyOpenFiles: return "too many open files";
    case kAccessDenied: return "file access denied";
    case kReadPastEnd: return "read past end of file";
    case kDiskWriteError: return "disk write error";
    case kWriteProtected: return "disk is write-protected";
    case kDriveNotReady: return "drive not ready";
    case kHardwareFailure: return "hardware failure";
    default: return "I/O error";
  }
}

void RuntimeErrorStop(int code, std::string_view name) {
  ConsoleFlush();
  std::string line = "Runtime error " + std::to_string(code) + ": ";
  line += DescribeError(code);
  line += ' ';
  line += name;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  throw ProgramStop{code};
}

int RunProgram(const std::function<int()>& body) {
  TreatFileSizeLimitAsFullDisk();
  int status;
  try {
    status = body();
  } catch (const ProgramStop& stop) {
    status = stop.status;
  }
  ConsoleFlush();
  return status;
}

}  // namespace ostrovan
