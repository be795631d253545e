/*
 * Turns DOS error numbers into the words of the tools' messages, writes the run-time error line
 * and stops by throwing ProgramStop, and runs a program body so that such a stop becomes its exit
 * status. RuntimeErrorStop only throws; the stop ends the program only because RunProgramBody
 * catches it.
 */
#include "common/dos_error.h"

#include <cstdio>
#include <string>

#include "common/console.h"
#include "common/program_run.h"

namespace ostrovan {

// Any number not listed, NoError, NotEnoughMemory and BadFormat among them, falls to the general
// "I/O error".
std::string_view DescribeError(int code) {
  switch (code) {
    case FileNotFound:
      return "file not found";
    case PathNotFound:
      return "path not found";
    case TooManyOpenFiles:
      return "too many open files";
    case AccessDenied:
      return "file access denied";
    case ReadPastEnd:
      return "read past end of file";
    case DiskWriteError:
      return "disk write error";
    case WriteProtected:
      return "disk is write-protected";
    case DriveNotReady:
      return "drive not ready";
    case HardwareFailure:
      return "hardware failure";
    default:
      return "I/O error";
  }
}

// DescribeFailure("read", "A.TXT", 2) gives "cannot read A.TXT: file not found".
std::string DescribeFailure(std::string_view what, std::string_view name, int code) {
  return "cannot " + std::string(what) + " " + std::string(name) + ": " +
         std::string(DescribeError(code));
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
  // Code 101 with name "OUT.DAT" writes "Runtime error 101: disk write error OUT.DAT" and ends
  // with status 101.
  throw ProgramStop{code};
}

int RunProgramBody(const std::function<int()>& body) {
  host::TreatFileSizeLimitAsFullDisk();
  int status;
  // Only ProgramStop is caught; any other exception passes on and skips the flush below.
  try {
    status = body();
  } catch (const ProgramStop& stop) {
    status = stop.status;
  }
  // Reached both on a normal return and after a stop.
  ConsoleFlush();
  return status;
}

}  // namespace ostrovan
