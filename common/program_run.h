// Starting another program on the host and waiting for it: never through a
// shell, with this process's environment, current directory and console.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrovan::host {

// What separates the directories of PATH: ':' on POSIX hosts, ';' on Windows.
extern const char SearchPathSeparator;

// A file-size limit is a full disk: a write beyond it fails with error 101
// rather than ending the program. RunProgramBody calls it for every program.
void TreatFileSizeLimitAsFullDisk();

// This process's id, for names no other process takes.
int ProcessId();

// The value of an environment variable; empty when it is not set.
std::string GetEnvironment(std::string_view name);
// The same, telling a variable that is not set at all from one set empty.
std::optional<std::string> FindEnvironment(std::string_view name);

// The command interpreter a DOS program starts, given COMSPEC (nothing when
// it is not set). A COMSPEC that is set names it. Unset, on Windows it is the
// system's own, cmd.exe, and so it is for an empty COMSPEC too, as Windows'
// own C library takes it; a POSIX shell never sets COMSPEC, so there it is
// doscmd: the one beside this program's own file, which is where a package or
// a build puts it, and otherwise the bare name, for the search path. On POSIX
// an empty COMSPEC stays empty, naming no program.
std::string CommandInterpreter(const std::optional<std::string>& comspec);

// The directories of the program search path, in order: the host's own
// (FoldersBeforePath), then PATH's. Empty entries are left out: the caller
// searches the current directory first.
std::vector<std::string> ProgramSearchPath();

// The folders searched for programs before PATH's: under node the launcher's
// own, where a package puts the tool set's programs (a node script runs in
// the node that runs this program, so none needs to be on PATH); none on the
// other hosts.
std::vector<std::string> FoldersBeforePath();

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

enum class Search { None, PathWhenBare };

// Starts the program file at `path` as a child process, with `args` after its
// own name, and waits for it (RunProgramBody, by contrast, runs this
// program's own body in this process). On Windows the arguments are joined into the command line as
// they are, as a DOS command tail, without quoting. With Search::None `path` names the file itself
// (a bare name is in the current directory); with PathWhenBare a name without "/" is searched on
// the program search path, as a shell does. While it runs the break keys are its business: this
// process ignores SIGINT and SIGQUIT, and the program starts with both at their defaults, whatever
// this process had set.
ProgramRun RunChildProgram(const std::string& path, const std::vector<std::string>& args,
                           Search search = Search::None);

}  // namespace ostrovan::host
