// The world script reader on any bytes: the script is read into a fresh world
// description inside a private directory, where its command stubs land. The
// reader never stops (nothing can fail there) and leaves a description that
// keeps its own limits, with every stub on disk as its line wrote it.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "world/script_reader.h"
#include "world/world.h"

namespace fs = std::filesystem;
using ostrovan::ProgramStop;
using ostrovan::world::EntryNameLength;
using ostrovan::world::FieldLength;
using ostrovan::world::MaxEntries;
using ostrovan::world::PlainEntry;
using ostrovan::world::WorldDescription;

namespace {

constexpr char Script[] = "SCRIPT.WLD";
std::string private_directory;

fs::path fuzzer_directory;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "world_script: %s\n", why.c_str());
  // Back where the fuzzer keeps its findings before it writes this one.
  std::error_code ec;
  fs::current_path(fuzzer_directory, ec);
  fs::remove_all(private_directory, ec);
  std::abort();
}

// Once per process: a private directory to work in, and the console's
// "Void" and "Can't understand" lines out of the fuzzer's way.
void MakePrivateDirectory() {
  static bool done = false;
  if (done) return;
  done = true;
  std::string pattern = (fs::temp_directory_path() / "world_script_fuzz.XXXXXX").string();
  if (!mkdtemp(pattern.data())) Fail("no private directory");
  private_directory = pattern;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(private_directory, ec);
  });
  int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    close(null);
  }
}

std::string Contents(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void CheckStub(int n) {
  const std::string name = "FILE" + std::to_string(n) + ".$$$";
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) Fail(name + " was not written");
  const std::string bytes = Contents(name);
  const bool word_stub = bytes.size() == 4 && (bytes[1] == 4 || bytes[1] == 6);
  const bool bigl_stub = bytes.size() == 6 && bytes[1] == 8 && bytes[4] == 0;
  if (!(word_stub || bigl_stub) || bytes[0] != 0 || bytes[2] != 0) Fail(name + " has wrong bytes");
}

void Check(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  {
    std::ofstream script(Script, std::ios::binary);
    script.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }

  WorldDescription world;
  try {
    ostrovan::world::ReadWorldScript(ostrovan::HostDisk(), world, Script);
  } catch (const ProgramStop& stop) {
    Fail("the reader stopped with status " + std::to_string(stop.status));
  }

  if (world.EntryCount < 0 || world.EntryCount > MaxEntries) Fail("entry count out of range");
  if (world.StubCounter < 0 || world.StubCounter > world.EntryCount)
    Fail("more stubs than entries");
  const ostrovan::world::FieldText* fields[] = {
      &world.BaseName,  &world.ScriptName,    &world.GraphName, &world.Comment,  &world.ShellName,
      &world.AddOnName, &world.PackerCommand, &world.OsName,    &world.WorkLine, &world.Keyword};
  for (const auto* field : fields)
    if (field->Size() > FieldLength) Fail("a field beyond 100 characters");
  if (world.Keyword.Size() > 4) Fail("a keyword beyond 4 characters");

  // Every stub written has its entry, in counter order among the plain entries.
  int next_stub = 0;
  for (int i = 0; i < MaxEntries; ++i) {
    if (world.EntryName[i].Size() > EntryNameLength) Fail("an entry name beyond 15 characters");
    if (i >= world.EntryCount) {
      if (!world.EntryName[i].Empty() || world.EntryKind[i] != PlainEntry)
        Fail("an entry beyond the count");
      continue;
    }
    if (world.EntryKind[i] > 1) Fail("an unknown entry kind");
    if (world.EntryKind[i] == PlainEntry && next_stub < world.StubCounter &&
        world.EntryName[i].View() == "FILE" + std::to_string(next_stub) + ".$$$")
      ++next_stub;
  }
  if (next_stub != world.StubCounter) Fail("a stub without its entry");
  for (int n = 0; n < world.StubCounter; ++n) CheckStub(n);
  // The reader writes the stubs and nothing else.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++files;
  if (files != world.StubCounter + 1) Fail("files beyond the script and its stubs");
}

// Works in the private directory for one input only: the fuzzer reads its
// corpus and writes new inputs by names relative to its own directory.
class InPrivateDirectory {
 public:
  InPrivateDirectory() {
    fuzzer_directory = fs::current_path();
    fs::current_path(private_directory);
  }
  ~InPrivateDirectory() { fs::current_path(fuzzer_directory); }
};

}  // namespace

// A sanitizer report in the middle of an input finds the process in the
// private directory, which is removed: the fuzzer's findings go by absolute
// names, in the directory it was started in unless told otherwise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  const std::string here = fs::current_path().string() + "/";
  const std::string flag = "-artifact_prefix=";
  bool prefixed = false;
  for (int i = 0; i < *argc; ++i) {
    std::string arg = (*argv)[i];
    if (arg.starts_with(flag) && !arg.starts_with(flag + "/")) {
      arg = flag + here + arg.substr(flag.size());
      prefixed = true;
    } else if (arg.starts_with(flag)) {
      prefixed = true;
    }
    args.push_back(arg);
  }
  if (!prefixed) args.push_back(flag + here);
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = int(args.size());
  *argv = pointers.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MakePrivateDirectory();
  InPrivateDirectory here;
  Check(data, size);
  return 0;
}
