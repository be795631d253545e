#include "sprite/graph_file.h"

#include <algorithm>
#include <cstring>

#include "common/disk.h"
#include "common/dos_error.h"
#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

// The store's graphs as the file's records, one after the other.
using Records = std::array<std::uint8_t, GraphCount * GraphBytes>;

const Records& StoreRecords(const EditorState& ed) {
  static Records records;
  std::uint8_t* p = records.data();
  for (int g = 0; g < GraphCount; ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) *p++ = StoreByte(ed, g, r, c);
  return records;
}

}  // namespace

void BuildGraphFile(const EditorState& ed, GraphFileImage& image) {
  image.Length = graph_layout::BuildGraphFile(FileLayout, StoreRecords(ed), image.Bytes);
}

graph_layout::SaveContents WhatASaveKeeps(const EditorState& ed) {
  return graph_layout::WhatASaveKeeps(FileLayout, StoreRecords(ed));
}

int SaveGraphFile(Disk& disk, const EditorState& ed, std::string_view name) {
  static GraphFileImage image;
  BuildGraphFile(ed, image);
  return disk.ReplaceFile(name, std::span(image.Bytes.data(), image.Length));
}

void LoadGraphFile(Disk& disk, EditorState& ed, std::string_view name) {
  static std::array<std::uint8_t, MaxGraphFileLength> bytes;
  static Records records;
  // A load never looks past the longest file a save writes.
  host::Opened file = disk.Open(name, host::OpenMode::Read);
  if (file.error) RuntimeErrorStop(file.error, name);
  std::size_t length = 0;
  int error = ReadUpTo(disk, file.fd, bytes, length);
  if (int closed = disk.Close(file.fd); !error) error = closed;
  if (error) RuntimeErrorStop(error, name);
  int loaded = graph_layout::ParseGraphFile(FileLayout, std::span(bytes.data(), length), records);
  const std::uint8_t* p = records.data();
  for (int g = 0; g < loaded; ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) StoreByte(ed, g, r, c) = *p++;
}

}  // namespace ostrovan::sprite
