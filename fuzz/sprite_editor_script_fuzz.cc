// The whole editor, built with GraphSize 32, run from the fuzzer's bytes as
// its script: keys, lines, mouse moves and shots in any order. The graph file
// is named on the command line, so that no typed name can reach outside the
// private directory, and every shot goes to one file in it. A run ends as a
// run of the program does: at the save prompt (status 0) or with the script
// used up (Ctrl-Break, 255); never with a crash, another stop, or a file left
// behind or cut short.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "pc/script.h"
#include "pc/script_machine.h"
#include "sprite/editor_state.h"
#include "sprite/graph_file.h"
#include "sprite/main_loop.h"

namespace {

using namespace ostrovan::sprite;
namespace fs = std::filesystem;

// Each run stays short: a longer script only repeats what these show.
constexpr std::size_t MaxScript = 4096;
constexpr std::size_t MaxSteps = 300;

std::string g_dir;
std::string g_graphs;  // the graph file every run starts with

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "sprite_editor_script: %s\n", what);
    std::abort();
  }
}

void RemoveDirectory() {
  std::error_code ec;
  if (!g_dir.empty()) fs::remove_all(g_dir, ec);
}

void WriteWhole(const std::string& name, const std::string& bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  Check(f != nullptr, "cannot create the graph file");
  Check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(),
        "cannot write the graph file");
  Check(std::fclose(f) == 0, "cannot close the graph file");
}

std::string ReadWhole(const std::string& name) {
  std::string bytes;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  Check(f != nullptr, "the graph file is gone");
  for (int c; (c = std::fgetc(f)) != EOF;) bytes += char(c);
  std::fclose(f);
  return bytes;
}

// Once per process: the private directory, three graphs to start from, and
// the editor's screen text kept out of the fuzzer's report.
void SetUp() {
  if (!g_dir.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp ? tmp : fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = base + "/sprite_editor_script.XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  Check(mkdtemp(buf.data()) != nullptr, "mkdtemp failed");
  g_dir = buf.data();
  std::atexit(RemoveDirectory);

  g_graphs.assign(HeaderLength, '\0');
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < GraphBytes; ++i)
      g_graphs += char((i * 7 + g * 31) % 5 == 0 ? 0x81 >> g : 0);

  int null = open("/dev/null", O_WRONLY);
  Check(null >= 0 && dup2(null, STDOUT_FILENO) >= 0, "cannot silence standard output");
  close(null);
}

std::set<std::string> Entries() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(g_dir)) names.insert(e.path().filename().string());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > MaxScript) return 0;
  SetUp();
  ostrovan::pc::ParsedScript script =
      ostrovan::pc::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  // A bad line stops the program before anything runs.
  if (script.bad_line) return 0;
  if (script.steps.size() > MaxSteps) script.steps.resize(MaxSteps);
  const std::string shot = g_dir + "/shot";
  for (auto& step : script.steps)
    if (step.kind == ostrovan::pc::ScriptStep::Shot || step.kind == ostrovan::pc::ScriptStep::Title)
      step.file = shot;

  const std::string graph_file = g_dir + "/g.d32";
  WriteWhole(graph_file, g_graphs);
  std::error_code ec;
  fs::remove(shot, ec);
  fs::remove(graph_file + ".bak", ec);

  int status = -1;
  {
    auto ed = std::make_unique<EditorState>();
    try {
      auto machine = std::make_unique<ostrovan::pc::ScriptMachine>(std::move(script.steps),
                                                                   ostrovan::HostDisk());
      try {
        status = RunEditor(*ed, *machine, ostrovan::HostDisk(), graph_file);
      } catch (const ostrovan::ProgramStop& stop) {
        status = stop.status;
      }
    } catch (const ostrovan::ProgramStop& stop) {
      // A shot the machine takes as it goes away.
      status = stop.status;
    }
  }
  Check(status == 0 || status == 255, "the run ended with a stop other than the end of the script");

  std::set<std::string> left = Entries();
  left.erase("shot");
  // A save keeps the file as it was beside it, and nothing else is left.
  if (left.count("g.d32.bak"))
    Check(ReadWhole(graph_file + ".bak") == g_graphs, "the backup is not the file as it was");
  left.erase("g.d32.bak");
  Check(left == std::set<std::string>{"g.d32"}, "a file other than the graph file was left behind");
  std::string saved = ReadWhole(graph_file);
  Check(saved.size() >= std::size_t(HeaderLength) &&
            saved.size() <= std::size_t(MaxGraphFileLength) &&
            (saved.size() - HeaderLength) % GraphBytes == 0,
        "the graph file is not whole");
  Check(saved.compare(0, std::size_t(HeaderLength), std::string(HeaderLength, '\0')) == 0,
        "the header is not all zero");
  return 0;
}
