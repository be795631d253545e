/*
 * Converts between the editor's plane-layout store and the file's run of per-graph records, and
 * saves or loads that file through the shared graph layout. Gather turns any byte source into
 * records, so the store, a copy of it, or the pictures with the live grid all save the same way.
 * Loading parses into fresh records, then scatters only the graphs it loaded back into the store.
 */
#include "sprite/graph_file.h"

#include <algorithm>

#include "common/disk.h"
#include "common/dos_error.h"
#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

template <typename ByteOf>
Records Gather(ByteOf byte_of) {
  // Records run graph by graph, each row's bytes from the left: graph g, row r, byte c lands at (g
  // * GraphSize + r) * RowBytes + c.
  Records records(std::size_t(GraphCount) * std::size_t(GraphBytes));
  std::uint8_t* p = records.data();
  for (int g = 0; g < GraphCount; ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) *p++ = byte_of(g, r, c);
  return records;
}

}  // namespace

Records RecordsOf(const Store& store) {
  return Gather([&](int g, int r, int c) { return StoreByte(store, g, r, c); });
}

Records StoreRecords(const EditorState& ed) {
  return RecordsOf(ed.GraphStore);
}

Records PictureRecords(const EditorState& ed) {
  return Gather([&](int g, int r, int c) { return PictureByte(ed, g, r, c); });
}

std::vector<std::uint8_t> GraphFileBytes(const Records& records) {
  // Sized for all 256 graphs, then cut to the length BuildGraphFile reports.
  std::vector<std::uint8_t> file(static_cast<std::size_t>(MaxGraphFileLength));
  file.resize(graph_layout::BuildGraphFile(FileLayout, records, file));
  return file;
}

graph_layout::SaveContents WhatASaveKeeps(const Records& records) {
  return graph_layout::WhatASaveKeeps(FileLayout, records);
}

graph_layout::SaveContents WhatASaveKeeps(const EditorState& ed) {
  return WhatASaveKeeps(StoreRecords(ed));
}

int SaveGraphFile(Disk& disk, const Records& records, std::string_view name) {
  const std::vector<std::uint8_t> file = GraphFileBytes(records);
  return disk.ReplaceFile(name, std::span(file.data(), file.size()));
}

int SaveGraphFile(Disk& disk, const EditorState& ed, std::string_view name) {
  return SaveGraphFile(disk, StoreRecords(ed), name);
}

void LoadGraphFile(Disk& disk, EditorState& ed, std::string_view name) {
  // A load never looks past the longest file a save writes.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(MaxGraphFileLength));
  host::Opened file = disk.Open(name, host::OpenMode::Read);
  if (file.error) RuntimeErrorStop(file.error, name);
  std::size_t length = 0;
  int error = ReadUpTo(disk, file.fd, bytes, length);
  // The file is closed even after a failed read; a read error wins over a close error.
  if (int closed = disk.Close(file.fd); !error) error = closed;
  if (error) RuntimeErrorStop(error, name);
  Records records(std::size_t(GraphCount) * std::size_t(GraphBytes));
  int loaded = graph_layout::ParseGraphFile(FileLayout, std::span(bytes.data(), length), records);
  const std::uint8_t* p = records.data();
  // Only the graphs the file held are overwritten; later graphs keep what the store had.
  for (int g = 0; g < loaded; ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) StoreByte(ed, g, r, c) = *p++;
}

}  // namespace ostrovan::sprite
