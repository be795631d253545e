// The graph file's layout for either editor build, apart from the editor
// itself: a header of zero bytes, then one record per graph from graph 0 up to
// the last one before the first empty graph. A record is the graph's rows from
// the top, each row's bytes from the left, bit 7 the leftmost pixel of its
// eight, a set bit a pixel that is on. Nothing in a file says which build
// wrote it, so every function is told the layout. The editor, graphsheet and
// the packaging's icon pictures (text_to_graph.cmake, which reads the header's
// length from here) all go through this, so they cannot disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ostrovan::graph_layout {

inline constexpr int GraphCount = 256;

struct Layout {
  int GraphSize;     // pixels a side: 32 or 16
  int RowBytes;      // bytes of one row
  int RecordBytes;   // bytes of one graph
  int HeaderLength;  // zero bytes before graph 0
};

// sprite32 puts a header of this many bytes before its graphs; sprite16
// writes none.
inline constexpr int Header32Length = 128;

constexpr Layout LayoutFor(int graph_size) {
  const int row_bytes = graph_size / 8;
  return {graph_size, row_bytes, graph_size * row_bytes, graph_size == 32 ? Header32Length : 0};
}

constexpr std::size_t FileLength(const Layout& layout, int graphs) {
  return std::size_t(layout.HeaderLength) + std::size_t(graphs) * std::size_t(layout.RecordBytes);
}
// A file of all 256 graphs; a load never looks past it.
constexpr std::size_t MaxFileLength(const Layout& layout) {
  return FileLength(layout, GraphCount);
}

// Where pixel (x, y) lies in a record: its byte and the bit within it.
constexpr std::size_t PixelByte(const Layout& layout, int x, int y) {
  return std::size_t(y * layout.RowBytes + x / 8);
}
constexpr std::uint8_t PixelBit(int x) {
  return std::uint8_t(0x80 >> (x % 8));
}

bool RecordEmpty(std::span<const std::uint8_t> record);

// The file a save writes for `records` (GraphCount records, one after the
// other): the header, then the graphs before the first empty one. `file`
// holds at least MaxFileLength bytes; gives the file's length.
std::size_t BuildGraphFile(const Layout& layout, std::span<const std::uint8_t> records,
                           std::span<std::uint8_t> file);

// What a save keeps of the first `count` graphs of `records`: the graphs
// before the first empty one are stored; those after it that hold a picture
// are left out, since the file stops at the empty graph.
struct SaveContents {
  int Stored = 0;
  std::vector<int> LeftOut;
};
SaveContents WhatASaveKeeps(const Layout& layout, std::span<const std::uint8_t> records,
                            int count = GraphCount);

// Graph numbers as "5", "5 and 7" or "5-9, 12 and 14": every number is
// named, runs of consecutive ones as a range.
std::string ListGraphNumbers(const std::vector<int>& numbers);

// What a load takes from a file's bytes: the header is skipped unread, then
// every record fills the next graph of `records`, at most GraphCount of them;
// a record cut short by the end of the file counts, its missing bytes 0.
// Records past the ones loaded are left as they were. Gives the graphs loaded.
int ParseGraphFile(const Layout& layout, std::span<const std::uint8_t> file,
                   std::span<std::uint8_t> records);

}  // namespace ostrovan::graph_layout
