// The marker scan must find what a byte-at-a-time search finds, however the
// file is cut into buffers: a run may straddle two reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "level/level_converter.h"

namespace ostrovan::level {
namespace {

// Offset just past the first run of ten marker bytes, read one byte at a time.
std::optional<std::size_t> Reference(const std::string& data) {
  int run = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    run = std::uint8_t(data[i]) == MarkerByte ? run + 1 : 0;
    if (run == MarkerLength) return i + 1;
  }
  return std::nullopt;
}

std::optional<std::size_t> Chunked(const std::string& data, std::size_t chunk) {
  std::int16_t run = 0;
  std::size_t pos = 0;
  auto bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  while (pos < data.size()) {
    std::size_t n = std::min(chunk, data.size() - pos);
    std::size_t took = ScanForMarker({bytes + pos, n}, run);
    pos += took;
    if (run == MarkerLength) return pos;
    EXPECT_EQ(took, n);
  }
  return std::nullopt;
}

TEST(ScanForMarker, AgreesWithAByteByByteSearchAcrossChunkings) {
  const std::string m(10, '\x98');
  const std::string cases[] = {
      m + "abc",
      "xy" + m,
      std::string(9, '\x98') + "z" + m + "tail",
      std::string(25, '\x98'),
      std::string(9, '\x98') + "z" + std::string(9, '\x98'),
      "",
      "no marker here",
      std::string(1000, 'a') + std::string(5, '\x98') + "b" + m,
  };
  for (const auto& data : cases) {
    for (std::size_t chunk : {1, 2, 3, 7, 9, 10, 11, 64, 4096}) {
      EXPECT_EQ(Chunked(data, chunk), Reference(data)) << "chunk " << chunk;
    }
  }
}

}  // namespace
}  // namespace ostrovan::level
