/*
 * Tells files apart by their first bytes: a PNG signature, the 128 zero bytes of a 32x32 graph
 * file, or a .d32 or .d16 name. ReadFileStart opens, reads and closes the file itself, so no probe
 * keeps a file open between calls.
 */
#include "tools/sheet_files.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/disk.h"

namespace ostrovan::tools {
namespace {

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t GraphHeaderLength = 128;

bool HasGraphFileName(std::string_view name) {
  // A name under four characters has no such extension; X.D32 counts, since case is ignored.
  if (name.size() < 4) return false;
  std::string_view ext = name.substr(name.size() - 4);
  return EqualIgnoringCase(ext, ".d32") || EqualIgnoringCase(ext, ".d16");
}

}  // namespace

std::string WrongSize(std::string_view name) {
  return std::string(name) +
         " begins with the 128 zero bytes of a 32x32 graph file, not 16x16 graphs: --size 32, or "
         "leave --size out";
}

int ReadFileStart(Disk& disk, std::string_view name, std::size_t max,
                  std::vector<std::uint8_t>& bytes) {
  host::Opened in = disk.Open(name, host::OpenMode::Read);
  if (in.error) return in.error;
  // The buffer is grown to max so ReadUpTo fills it in place, then cut to the count read, even
  // when an error comes back too.
  bytes.resize(max);
  std::size_t have = 0;
  int error = ReadUpTo(disk, in.fd, bytes, have);
  disk.Close(in.fd);
  bytes.resize(have);
  return error;
}

bool StartsAsPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof PngSignature &&
         std::equal(std::begin(PngSignature), std::end(PngSignature), bytes.begin());
}

bool HasGraphHeader(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= GraphHeaderLength &&
         std::all_of(bytes.begin(), bytes.begin() + GraphHeaderLength,
                     [](std::uint8_t b) { return b == 0; });
}

ExistingFile LookAtExisting(Disk& disk, std::string_view name) {
  host::Opened in = disk.Open(name, host::OpenMode::Read);
  if (in.error) return ExistingFile::None;
  // This open only learns whether the name is a device, which is then left unread.
  const bool device = in.device;
  disk.Close(in.fd);
  if (device) return ExistingFile::None;
  std::vector<std::uint8_t> start;
  if (ReadFileStart(disk, name, GraphHeaderLength, start)) return ExistingFile::None;
  if (StartsAsPng(start)) return ExistingFile::Png;
  // A file without the header but with a graph file's name still counts, since 16x16 files carry
  // no header.
  if (HasGraphHeader(start) || HasGraphFileName(name)) return ExistingFile::GraphFile;
  return ExistingFile::Other;
}

int ExistingGraphSize(Disk& disk, std::string_view name) {
  host::Opened in = disk.Open(name, host::OpenMode::Read);
  if (in.error) return 0;
  const bool device = in.device;
  disk.Close(in.fd);
  std::vector<std::uint8_t> start;
  if (device || ReadFileStart(disk, name, GraphHeaderLength, start) || start.empty() ||
      StartsAsPng(start))
    return 0;
  // Any non-empty, non-PNG file without the header is taken as 16x16, the same way export takes
  // it.
  return HasGraphHeader(start) ? 32 : 16;
}

}  // namespace ostrovan::tools
