// The graph file's layout for either editor build, apart from the editor
// itself: a header of zero bytes, then one record per graph from graph 0 up to
// the last one before the first empty graph. A record is the graph's rows from
// the top, each row's bytes from the left, bit 7 the leftmost pixel of its
// eight, a set bit a pixel that is on. Nothing in a file says which build
// wrote it, so every function is told the layout. The editor and graphsheet
// both read and write graph files through this, so they cannot disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ostrovan::graph_layout {

inline constexpr int GraphCount = 256;

struct Layout {
  int GraphSize;     // pixels a side: 32 or 16
  int RowBytes;      // bytes of one row
  int RecordBytes;   // bytes of one graph
  int HeaderLength;  // zero bytes before graph 0
};

// sprite32 puts a 128-byte header before its graphs; sprite16 writes none.
constexpr Layout LayoutFor(int graph_size) {
  const int row_bytes = graph_size / 8;
  return {graph_size, row_bytes, graph_size * row_bytes, graph_size == 32 ? 128 : 0};
}

constexpr std::size_t FileLength(const Layout& layout, int graphs) {
  return std::size_t(layout.HeaderLength) + std::size_t(graphs) * std::size_t(layout.RecordBytes);
}
// A file of all 256 graphs; a load never looks past it.
constexpr std::size_t MaxFileLength(const Layout& layout) { return FileLength(layout, GraphCount); }

// Where pixel (x, y) lies in a record: its byte and the bit within it.
constexpr std::size_t PixelByte(const Layout& layout, int x, int y) {
  return std::size_t(y * layout.RowBytes + x / 8);
}
constexpr std::uint8_t PixelBit(int x) { return std::uint8_t(0x80 >> (x % 8)); }

bool RecordEmpty(std::span<const std::uint8_t> record);

// The file a save writes for `records` (GraphCount records, one after the
// other): the header, then the graphs before the first empty one. `file`
// holds at least MaxFileLength bytes; gives the file's length.
std::size_t BuildGraphFile(const Layout& layout, std::span<const std::uint8_t> records,
                           std::span<std::uint8_t> file);

// What a load takes from a file's bytes: the header is skipped unread, then
// every record fills the next graph of `records`, at most GraphCount of them;
// a record cut short by the end of the file counts, its missing bytes 0.
// Records past the ones loaded are left as they were. Gives the graphs loaded.
int ParseGraphFile(const Layout& layout, std::span<const std::uint8_t> file,
                   std::span<std::uint8_t> records);

}  // namespace ostrovan::graph_layout
