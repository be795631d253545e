// The editor's graph file with the fuzzer's bytes as its contents, built once
// for each GraphSize. Whatever the file holds, loading takes it (it never
// stops the program), byte for byte record by record; saving what was loaded
// writes the header and the graphs up to the first empty one, and loading
// that again gives the same store.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "sprite/editor_state.h"
#include "sprite/graph_file.h"
#include "sprite/graph_store.h"

namespace {

using namespace ostrovan::sprite;

std::string g_dir;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "graph_file%d: %s\n", GraphSize, what);
    std::abort();
  }
}

void RemoveDirectory() {
  std::error_code ec;
  if (!g_dir.empty()) std::filesystem::remove_all(g_dir, ec);
}

// Once per process. A memory file system when there is one: every save
// flushes its file to disk.
void MakeDirectory() {
  if (!g_dir.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp                                 ? tmp
                     : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                 : "/tmp";
  std::string pattern = base + "/graph_file.XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  Check(mkdtemp(buf.data()) != nullptr, "mkdtemp failed");
  g_dir = buf.data();
  std::atexit(RemoveDirectory);
}

void WriteWhole(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  Check(f != nullptr, "cannot create the graph file");
  Check(size == 0 || std::fwrite(data, 1, size, f) == size, "cannot write the graph file");
  Check(std::fclose(f) == 0, "cannot close the graph file");
}

std::vector<std::uint8_t> ReadWhole(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  Check(f != nullptr, "the saved file is missing");
  for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(std::uint8_t(c));
  std::fclose(f);
  return bytes;
}

void Load(EditorState& ed, const std::string& name) {
  try {
    LoadGraphFile(ostrovan::HostDisk(), ed, name);
  } catch (const ostrovan::ProgramStop&) {
    Check(false, "a graph file that exists was not loaded");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MakeDirectory();
  const std::string in = g_dir + "/in", out = g_dir + "/out";
  WriteWhole(in, data, size);

  auto ed = std::make_unique<EditorState>();
  Load(*ed, in);
  int first_empty = GraphCount;
  for (int g = 0; g < GraphCount; ++g) {
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) {
        std::size_t at = std::size_t(HeaderLength + g * GraphBytes + r * RowBytes + c);
        Check(StoreByte(*ed, g, r, c) == (at < size ? data[at] : 0),
              "a loaded byte is not the file's byte");
      }
    if (first_empty == GraphCount && GraphEmpty(*ed, g)) first_empty = g;
  }

  Check(SaveGraphFile(ostrovan::HostDisk(), *ed, out) == 0,
        "saving into the private directory failed");
  std::vector<std::uint8_t> saved = ReadWhole(out);
  Check(saved.size() == std::size_t(HeaderLength + first_empty * GraphBytes),
        "the saved length is wrong");
  Check(saved.size() <= std::size_t(MaxGraphFileLength),
        "the saved file holds more than 256 graphs");
  for (int i = 0; i < HeaderLength; ++i)
    Check(saved[std::size_t(i)] == 0, "the header is not all zero");
  for (std::size_t i = HeaderLength; i < saved.size(); ++i)
    Check(saved[i] == (i < size ? data[i] : 0), "a saved byte is not the loaded one");

  auto again = std::make_unique<EditorState>();
  Load(*again, out);
  for (int g = first_empty; g < GraphCount; ++g) ClearGraph(*ed, g);
  Check(again->GraphStore == ed->GraphStore, "the round trip changed the store");
  return 0;
}
