/*
 * Reads and writes graph files and reports what a save drops. BuildGraphFile zeroes the header and
 * copies only the graphs WhatASaveKeeps counts as stored, so a save and that report always agree;
 * ParseGraphFile reverses it. RecordEmpty decides emptiness for both.
 */
#include "graph/layout.h"

#include <algorithm>

namespace ostrovan::graph_layout {

bool RecordEmpty(std::span<const std::uint8_t> record) {
  return std::all_of(record.begin(), record.end(), [](std::uint8_t b) { return b == 0; });
}

std::size_t BuildGraphFile(const Layout& layout, std::span<const std::uint8_t> records,
                           std::span<std::uint8_t> file) {
  const std::size_t record_bytes = std::size_t(layout.RecordBytes);
  std::fill_n(file.begin(), layout.HeaderLength, std::uint8_t{0});
  // Graphs 0 and 1 drawn, 2 empty, 3 drawn: Stored is 2, so the file is the header and two
  // records, and graph 3 is not written.
  const std::size_t stored = std::size_t(WhatASaveKeeps(layout, records).Stored) * record_bytes;
  std::copy_n(records.begin(), stored, file.begin() + layout.HeaderLength);
  return std::size_t(layout.HeaderLength) + stored;
}

SaveContents WhatASaveKeeps(const Layout& layout, std::span<const std::uint8_t> records,
                            int count) {
  const std::size_t record_bytes = std::size_t(layout.RecordBytes);
  SaveContents kept;
  // Stays true once set, so every later drawn graph lands in LeftOut; empty ones are in neither
  // count.
  bool after_empty = false;
  for (int g = 0; g < count; ++g) {
    if (RecordEmpty(records.subspan(std::size_t(g) * record_bytes, record_bytes)))
      after_empty = true;
    else if (after_empty)
      kept.LeftOut.push_back(g);
    else
      ++kept.Stored;
  }
  return kept;
}

std::string ListGraphNumbers(const std::vector<int>& numbers) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    std::string run = std::to_string(numbers[i]);
    if (j > i) run += "-" + std::to_string(numbers[j]);
    runs.push_back(run);
    i = j + 1;
  }
  std::string text;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0) text += i + 1 == runs.size() ? " and " : ", ";
    text += runs[i];
  }
  return text;
}

int ParseGraphFile(const Layout& layout, std::span<const std::uint8_t> file,
                   std::span<std::uint8_t> records) {
  const std::size_t record_bytes = std::size_t(layout.RecordBytes);
  // Nothing past the header loads no graph and leaves `records` untouched.
  if (file.size() <= std::size_t(layout.HeaderLength)) return 0;
  auto rest = file.subspan(std::size_t(layout.HeaderLength));
  int g = 0;
  for (; g < GraphCount && !rest.empty(); ++g) {
    auto record = records.subspan(std::size_t(g) * record_bytes, record_bytes);
    // A short last record takes what is left; the zero fill below completes it.
    std::size_t take = std::min(rest.size(), record_bytes);
    std::copy_n(rest.begin(), take, record.begin());
    std::fill(record.begin() + std::ptrdiff_t(take), record.end(), std::uint8_t{0});
    rest = rest.subspan(take);
  }
  return g;
}

}  // namespace ostrovan::graph_layout
