// Starting another program on Windows. A DOS command tail has no quoting:
// the arguments go into the command line as they are, after the program's
// own name.
#include <windows.h>

#include <string_view>

#include "common/break.h"
#include "common/dos_error.h"
#include "common/program_run.h"

namespace ostrovan::host {
namespace {

DosError StartError(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return FileNotFound;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_COMMITMENT_LIMIT:
      return NotEnoughMemory;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_BAD_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
      return BadFormat;
    default:
      return AccessDenied;
  }
}

// The standard handles pass to the program only when they may be inherited.
HANDLE Inheritable(DWORD which) {
  HANDLE h = GetStdHandle(which);
  if (h && h != INVALID_HANDLE_VALUE)
    SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return h;
}

}  // namespace

const char SearchPathSeparator = ';';

std::vector<std::string> FoldersBeforePath() {
  return {};
}

int ProcessId() {
  return int(GetCurrentProcessId());
}

std::string CommandInterpreter(const std::optional<std::string>& comspec) {
  if (comspec && !comspec->empty()) return *comspec;
  return "cmd.exe";
}

bool IsProgramFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

ProgramRun RunChildProgram(const std::string& path, const std::vector<std::string>& args,
                           Search search) {
  ProgramRun run;
  if (path.empty()) {
    run.error = FileNotFound;
    return run;
  }
  std::string command_line = "\"" + path + "\"";
  for (const std::string& arg : args) command_line.append(" ").append(arg);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = Inheritable(STD_INPUT_HANDLE);
  startup.hStdOutput = Inheritable(STD_OUTPUT_HANDLE);
  startup.hStdError = Inheritable(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  // With no application name Windows searches for the program as a command
  // interpreter does (and adds .exe); with one it takes the file as named.
  const char* application = search == Search::PathWhenBare ? nullptr : path.c_str();

  BreakSetAside break_aside;
  if (!CreateProcessA(application, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    run.error = StartError(GetLastError());
  } else {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    run.status = int(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  return run;
}

// Windows ends no program for the size of a file it writes: a write that
// does not fit fails as a full disk does.
void TreatFileSizeLimitAsFullDisk() {}

}  // namespace ostrovan::host
