// The interpreter's built-in del: deletes one file, or every regular file
// whose name matches a pattern of `*` and `?` ignoring case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrovan {
class Disk;
}

namespace ostrovan::tools {

// A name cut before its last part: the directory ("" for the current one)
// and the last part, which may hold wildcards.
struct SplitName {
  std::string dir;
  std::string last;
};
SplitName SplitDirectory(std::string_view name);

bool HasWildcards(std::string_view part);

// `del` with its arguments: exactly one name. Prints the interpreter's
// answers on the console. 0 once it had a name to delete, whatever it found,
// as the DOS and Windows interpreters answer; 1 for a missing or extra name.
int DeleteCommand(Disk& disk, const std::vector<std::string>& args);

// Deletes what `name` matches. A read-only file is left and answered
// "Access denied"; directories are never touched; no match at all is
// answered "File not found". Always 0: the answers say what was left, and a
// clean-up that finds nothing to delete has not failed.
int DeleteFiles(Disk& disk, std::string_view name);

}  // namespace ostrovan::tools
