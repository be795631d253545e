/*
 * Writes and reads graph files in a given layout: a build puts the records before the first
 * all-zero one behind a zeroed header, and a parse copies records back, padding a short last one
 * with zeros.
 */
#include "sprite/graph_layout.h"

#include <algorithm>

namespace ostrovan::graph_layout {

bool RecordEmpty(std::span<const std::uint8_t> record) {
  return std::all_of(record.begin(), record.end(), [](std::uint8_t b) { return b == 0; });
}

std::size_t BuildGraphFile(const Layout& layout, std::span<const std::uint8_t> records,
                           std::span<std::uint8_t> file) {
  const std::size_t record_bytes = std::size_t(layout.RecordBytes);
  std::fill_n(file.begin(), layout.HeaderLength, std::uint8_t{0});
  std::size_t n = std::size_t(layout.HeaderLength);
  for (int g = 0; g < GraphCount; ++g) {
    auto record = records.subspan(std::size_t(g) * record_bytes, record_bytes);
    // An empty graph ends the file, so graphs after it are not written even if they hold pixels.
    if (RecordEmpty(record)) break;
    std::copy(record.begin(), record.end(), file.begin() + std::ptrdiff_t(n));
    n += record_bytes;
  }
  return n;
}

int ParseGraphFile(const Layout& layout, std::span<const std::uint8_t> file,
                   std::span<std::uint8_t> records) {
  const std::size_t record_bytes = std::size_t(layout.RecordBytes);
  // A file no longer than its header loads no graphs.
  if (file.size() <= std::size_t(layout.HeaderLength)) return 0;
  auto rest = file.subspan(std::size_t(layout.HeaderLength));
  int g = 0;
  for (; g < GraphCount && !rest.empty(); ++g) {
    auto record = records.subspan(std::size_t(g) * record_bytes, record_bytes);
    std::size_t take = std::min(rest.size(), record_bytes);
    std::copy_n(rest.begin(), take, record.begin());
    // E.g. 40 bytes left with 128-byte records: 40 are copied, 88 zeroed, and rest becomes empty,
    // so the loop stops.
    std::fill(record.begin() + std::ptrdiff_t(take), record.end(), std::uint8_t{0});
    rest = rest.subspan(take);
  }
  return g;
}

}  // namespace ostrovan::graph_layout
