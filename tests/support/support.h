// Helpers for tests that run the built programs in a fresh directory.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ostrovan::testing {

// A fresh directory under the system's temporary folder, removed (with
// whatever permissions the test left) when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;  // standard output
  std::string err;  // standard error
};

struct RunOptions {
  std::filesystem::path cwd;                            // empty: the current directory
  std::vector<std::pair<std::string, std::string>> env;  // set (or, with an empty value, kept empty)
  std::vector<std::string> unset_env;
  std::string input;                                    // standard input
};

// Runs a program with its arguments and waits for it.
RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const RunOptions& options = {});

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
bool Exists(const std::filesystem::path& path);
// Removes every write-permission bit: the DOS read-only attribute.
void MakeReadOnly(const std::filesystem::path& path);

}  // namespace ostrovan::testing
