// Helpers for tests that run the built programs in a fresh directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

// A test that runs in a fresh directory of its own, the current directory
// while it runs.
class InTempDirTest : public ::testing::Test {
 protected:
  InTempDirTest();
  ~InTempDirTest() override;
  TempDir dir_;

 private:
  std::filesystem::path old_;
};

// What a program's body did when run in this process: its status as the
// program would end with it, and what it wrote on standard output and error.
struct Outcome {
  int status = -1;
  std::string out, err;
};
Outcome RunInProcess(const std::function<int()>& body);

// `count` bytes counting up from `from`, wrapping at 256.
std::string Bytes(int from, int count);

struct RunResult {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;  // standard output
  std::string err;  // standard error
};

struct RunOptions {
  // Caps the size of every file the program writes (as `ulimit -f` does);
  // 0: no cap.
  std::uint64_t file_size_limit = 0;
  std::filesystem::path cwd;  // empty: the current directory
  std::vector<std::pair<std::string, std::string>>
      env;  // set (or, with an empty value, kept empty)
  std::vector<std::string> unset_env;
  std::string input;  // standard input
  // Standard error goes where standard output goes, into `out`, as in a
  // terminal: what the two streams say shows in the order it was written.
  bool error_into_output = false;
};

// Runs a program with its arguments and waits for it.
RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const RunOptions& options = {});

// One file's record in a packed world: its length as a 16-bit big-endian
// word, its bytes, and a 0x00 after an odd length.
std::string PackedRecord(const std::string& bytes);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
bool Exists(const std::filesystem::path& path);
// Removes every write-permission bit: the DOS read-only attribute.
void MakeReadOnly(const std::filesystem::path& path);

}  // namespace ostrovan::testing
