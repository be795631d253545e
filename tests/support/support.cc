/*
 * Implements the platform-neutral test helpers: removing a temporary directory, making it current
 * for one test, running a program body in this process with gtest capturing its standard output
 * and error, and small byte and file utilities. The TempDir constructors live in the platform
 * files.
 */
#include "tests/support/support.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/dos_error.h"

namespace ostrovan::testing {
namespace fs = std::filesystem;

TempDir::~TempDir() {
  std::error_code ec;
  // Write permission is added back to every entry first, so that a directory the test made
  // read-only cannot stop remove_all; errors land in ec and are ignored, so the destructor never
  // throws.
  for (auto it = fs::recursive_directory_iterator(path_, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

InTempDirTest::InTempDirTest() : old_(fs::current_path()) {
  fs::current_path(dir_.path());
}
InTempDirTest::~InTempDirTest() {
  // Runs before dir_ is destroyed, so the directory being removed is no longer current.
  fs::current_path(old_);
}

Outcome RunInProcess(const std::function<int()>& body) {
  Outcome o;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  o.status = RunProgramBody(body);
  // Anything still buffered in stdout must reach the capture before it is ended.
  std::fflush(stdout);
  o.out = ::testing::internal::GetCapturedStdout();
  o.err = ::testing::internal::GetCapturedStderr();
  return o;
}

std::string Bytes(int from, int count) {
  std::string s;
  // For example, Bytes(254, 3) gives 0xFE 0xFF 0x00.
  for (int i = 0; i < count; ++i) s += char((from + i) & 0xFF);
  return s;
}

std::string PackedRecord(const std::string& bytes) {
  std::string r;
  // High byte first: a length of 300 gives 0x01 0x2C.
  r += char(bytes.size() >> 8);
  r += char(bytes.size() & 0xFF);
  r += bytes;
  if (bytes.size() % 2) r += '\0';
  return r;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  // symlink_status counts a dangling link as existing; on an error the status reports nothing
  // there.
  return fs::exists(fs::symlink_status(path, ec));
}

void MakeReadOnly(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

}  // namespace ostrovan::testing
