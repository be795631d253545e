// The converter's marker scan against a plain byte-by-byte search, with the
// input cut into buffers at sizes the fuzzer picks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "level/level_converter.h"

using ostrovan::level::MarkerByte;
using ostrovan::level::MarkerLength;
using ostrovan::level::ScanForMarker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t chunk = data[0] % 17 + 1;
  ++data;
  --size;

  std::size_t expected = 0;
  int run = 0;
  for (std::size_t i = 0; i < size && !expected; ++i) {
    run = data[i] == MarkerByte ? run + 1 : 0;
    if (run == MarkerLength) expected = i + 1;
  }

  std::int16_t scan_run = 0;
  std::size_t pos = 0, found = 0;
  while (pos < size && !found) {
    std::size_t n = chunk < size - pos ? chunk : size - pos;
    pos += ScanForMarker({data + pos, n}, scan_run);
    if (scan_run == MarkerLength) found = pos;
  }
  if (found != expected) std::abort();
  return 0;
}
