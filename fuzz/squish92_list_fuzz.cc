// squish92's packing with the fuzzer's bytes as the file list, in a private
// directory of a few small files. Whatever the list holds, the run either
// succeeds with a packed world of exactly the listed files, or fails and
// leaves the directory as it was: no packed world, no temporary file.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "common/host_fs.h"
#include "common/text_file.h"
#include "tools/squish92.h"

namespace {

using ostrovan::tools::MaxListLine;
using ostrovan::tools::MaxPackedFileSize;

constexpr char ListName[] = "LIST.TXT";
constexpr char OutName[] = "OUT";
// Lists that would pack more than this are skipped: a line repeated a
// thousand times over the largest file only costs time.
constexpr std::size_t MaxExpectedOut = 1 << 20;

std::string g_dir;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "squish92_list: %s\n", what);
    std::abort();
  }
}

void WriteWhole(const std::string& name, const std::string& bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  Check(f != nullptr, "cannot create a fixture file");
  Check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(), "cannot write a fixture");
  Check(std::fclose(f) == 0, "cannot close a fixture file");
}

std::string Fill(std::size_t n, char first) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += char(first + i % 7);
  return s;
}

void RemoveDirectory() {
  if (g_dir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
}

// Once per process: a fresh directory to work in, with files the seeds name.
void MakeDirectory() {
  if (!g_dir.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/squish92_list.XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  Check(mkdtemp(buf.data()) != nullptr, "mkdtemp failed");
  g_dir = buf.data();
  Check(chdir(g_dir.c_str()) == 0, "chdir failed");
  std::atexit(RemoveDirectory);

  WriteWhole("EMPTY", "");
  WriteWhole("A.$$$", "a");
  WriteWhole("B.DAT", "bb");
  WriteWhole("GRAPH.D32", std::string("\x01\x00\x1a", 3));
  WriteWhole("intro.dat", "Intro");
  WriteWhole("MAX.DAT", Fill(MaxPackedFileSize, 'M'));
  WriteWhole("BIG.DAT", Fill(MaxPackedFileSize + 1, 'B'));
  WriteWhole("RO.DAT", "read only");
  Check(chmod("RO.DAT", 0444) == 0, "chmod failed");
  Check(mkdir("Data", 0777) == 0, "mkdir failed");
  WriteWhole("Data/TITLE.9XZ", "title");
  Check(mkdir("ADIR", 0777) == 0, "mkdir failed");
}

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  DIR* d = opendir(dir.c_str());
  Check(d != nullptr, "opendir failed");
  while (dirent* e = readdir(d)) names.insert(e->d_name);
  closedir(d);
  return names;
}

std::set<std::string> Snapshot() {
  std::set<std::string> all;
  for (const std::string& n : Entries(".")) all.insert(n);
  for (const std::string& n : Entries("Data")) all.insert("Data/" + n);
  for (const std::string& n : Entries("ADIR")) all.insert("ADIR/" + n);
  return all;
}

// The lines of the list as the DOS line reader sees them: CR LF, CR and LF
// each end a line, a Ctrl-Z ends the list.
std::vector<std::string> ListLines(std::string_view list) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < list.size() && list[i] != ostrovan::CtrlZ) {
    std::size_t end = i;
    while (end < list.size() && list[end] != '\r' && list[end] != '\n' &&
           list[end] != ostrovan::CtrlZ)
      ++end;
    lines.emplace_back(list.substr(i, end - i));
    i = end;
    if (i < list.size() && list[i] == '\r')
      ++i, i += i < list.size() && list[i] == '\n';
    else if (i < list.size() && list[i] == '\n')
      ++i;
  }
  return lines;
}

// Names that leave the private directory could reach devices or FIFOs
// of the machine; they say nothing more about the packer.
bool StaysInside(std::string_view name) {
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return false;
  std::size_t i = 0;
  while (i <= name.size()) {
    std::size_t end = name.find_first_of("/\\", i);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(i, end - i);
    // ".." and its spellings with a NUL after, which the host cuts there.
    if (part.substr(0, 2) == ".." && (part.size() == 2 || part[2] == '\0')) return false;
    i = end + 1;
  }
  return true;
}

// The whole contents of a file as it is before the run, or false when the
// packer may not pack it.
bool ReadListed(const std::string& name, std::string& bytes) {
  ostrovan::host::Opened in = ostrovan::host::Open(name, ostrovan::host::OpenMode::Read);
  if (in.error) return false;
  std::int64_t size = ostrovan::host::Size(in.fd);
  bool ok = size >= 0 && size <= MaxPackedFileSize;
  if (ok) {
    bytes.resize(std::size_t(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      std::size_t got = 0;
      Check(ostrovan::host::Read(in.fd, bytes.data() + done, bytes.size() - done, got) == 0 &&
                got > 0,
            "a fixture file could not be read");
      done += got;
    }
  }
  ostrovan::host::Close(in.fd);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MakeDirectory();
  const std::string list(reinterpret_cast<const char*>(data), size);

  // What the packer must do, worked out before it runs.
  std::vector<std::string> lines = ListLines(list);
  bool expect_ok = true;
  std::string expected;
  std::vector<std::string> records;
  WriteWhole(ListName, list);
  for (const std::string& name : lines) {
    if (!StaysInside(name)) return 0;
    if (!expect_ok) continue;
    std::string bytes;
    if (name.empty() || name.size() > MaxListLine || !ReadListed(name, bytes)) {
      expect_ok = false;
      continue;
    }
    expected += char(bytes.size() >> 8);
    expected += char(bytes.size() & 0xFF);
    expected += bytes;
    if (bytes.size() % 2) expected += '\0';
    records.push_back(std::move(bytes));
    if (expected.size() > MaxExpectedOut) return 0;
  }

  const std::set<std::string> before = Snapshot();
  Check(!before.count(OutName), "OUT left from an earlier run");

  ostrovan::tools::PackResult result;
  try {
    result = ostrovan::tools::PackFiles(ostrovan::HostDisk(), ListName, OutName);
  } catch (const ostrovan::ProgramStop&) {
    result.ok = false;
  }

  std::set<std::string> after = Snapshot();
  if (!result.ok) {
    Check(!expect_ok, "a list of readable files failed to pack");
    Check(after == before, "a failed run changed the directory (OUT or a temporary left)");
    return 0;
  }
  Check(expect_ok, "a list naming a missing, empty or oversized file was packed");
  after.erase(OutName);
  Check(after == before, "a successful run left another file behind");

  std::string out;
  {
    std::FILE* f = std::fopen(OutName, "rb");
    Check(f != nullptr, "success reported but OUT is missing");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  Check(unlink(OutName) == 0, "cannot remove OUT");

  // Walk OUT's records on their own, then compare with the expectation.
  std::size_t pos = 0, count = 0;
  while (pos < out.size()) {
    Check(pos % 2 == 0, "a record starts at an odd offset");
    Check(out.size() - pos >= 2, "OUT ends inside a length word");
    std::size_t len = std::size_t(std::uint8_t(out[pos])) << 8 | std::uint8_t(out[pos + 1]);
    pos += 2;
    Check(out.size() - pos >= len + len % 2, "OUT ends inside a record");
    Check(count < records.size(), "OUT holds more records than the list names");
    Check(out.compare(pos, len, records[count]) == 0, "a record differs from its file");
    pos += len;
    if (len % 2) Check(out[pos++] == '\0', "the pad byte after an odd length is not 0");
    ++count;
  }
  Check(count == records.size(), "OUT holds fewer records than the list names");
  Check(out == expected, "OUT differs from the expected packed world");
  Check(result.files == int(records.size()), "the file count is wrong");
  Check(result.bytes == std::int64_t(out.size()), "the byte count is wrong");
  return 0;
}
