#include "graph/file_check.h"

#include <algorithm>

namespace ostrovan::graph_layout {

bool WrittenBySave(const Layout& layout, std::span<const std::uint8_t> file) {
  const std::size_t header = std::size_t(layout.HeaderLength);
  const std::size_t record = std::size_t(layout.RecordBytes);
  if (file.size() < header || file.size() > MaxFileLength(layout)) return false;
  if (!std::all_of(file.begin(), file.begin() + std::ptrdiff_t(header),
                   [](std::uint8_t b) { return b == 0; }))
    return false;
  auto records = file.subspan(header);
  if (records.size() % record != 0) return false;
  // A save stops at the first empty graph, so it never writes one.
  for (std::size_t at = 0; at < records.size(); at += record)
    if (RecordEmpty(records.subspan(at, record))) return false;
  return true;
}

int OtherSizeOf(const Layout& layout, std::span<const std::uint8_t> file) {
  if (WrittenBySave(layout, file)) return 0;
  const Layout other = LayoutFor(layout.GraphSize == 32 ? 16 : 32);
  // The other size's empty file (nothing or a bare header) holds no graph to
  // lose: it opens anywhere.
  if (file.size() > std::size_t(other.HeaderLength) && WrittenBySave(other, file))
    return other.GraphSize;
  return 0;
}

std::string GraphFileProblem(const Layout& layout, std::span<const std::uint8_t> file,
                             const std::string& name) {
  const int other = OtherSizeOf(layout, file);
  if (other == 0) return {};
  return name + " is a graph file for sprite" + std::to_string(other) + ", not for sprite" +
         std::to_string(layout.GraphSize) + ".";
}

}  // namespace ostrovan::graph_layout
