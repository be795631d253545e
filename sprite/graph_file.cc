#include "sprite/graph_file.h"

#include <algorithm>
#include <cstring>

#include "common/byte_file.h"
#include "common/disk.h"
#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

// Reads up to `size` bytes; fewer only at the end of the file.
std::size_t ReadUpTo(ByteFile& file, std::uint8_t* data, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    auto avail = file.Peek();
    if (avail.empty()) break;
    std::size_t take = std::min(avail.size(), size - got);
    std::memcpy(data + got, avail.data(), take);
    file.Consume(take);
    got += take;
  }
  return got;
}

}  // namespace

void BuildGraphFile(const EditorState& ed, GraphFileImage& image) {
  std::size_t n = 0;
  for (int i = 0; i < HeaderLength; ++i) image.Bytes[n++] = 0;
  for (int g = 0; g < GraphCount && !GraphEmpty(ed, g); ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) image.Bytes[n++] = StoreByte(ed, g, r, c);
  image.Length = n;
}

int SaveGraphFile(Disk& disk, const EditorState& ed, std::string_view name) {
  static GraphFileImage image;
  BuildGraphFile(ed, image);
  return disk.ReplaceFile(name, std::span(image.Bytes.data(), image.Length));
}

void LoadGraphFile(Disk& disk, EditorState& ed, std::string_view name) {
  ByteFile file(disk);
  file.OpenRead(name);
  std::uint8_t header[HeaderLength + 1];
  ReadUpTo(file, header, HeaderLength);
  for (int g = 0; g < GraphCount && !file.Eof(); ++g) {
    std::uint8_t record[GraphBytes] = {};
    ReadUpTo(file, record, GraphBytes);
    const std::uint8_t* p = record;
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) StoreByte(ed, g, r, c) = *p++;
  }
  file.Close();
}

}  // namespace ostrovan::sprite
