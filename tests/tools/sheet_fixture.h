// What the graphsheet tests share: one-bit pictures, random graphs, the graph file
// a picture makes (written here without the program's own code), a PNG's header
// fields, a damaged PNG, and runs of the built program in a fresh directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace ostrovan::testing {

// A one-bit picture, row by row: true is a set (dark) pixel.
struct Bits {
  int width = 0, height = 0;
  std::vector<bool> set;
  Bits(int w, int h) : width(w), height(h), set(std::size_t(w) * std::size_t(h)) {}
  bool At(int x, int y) const { return set[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  void Set(int x, int y, bool on = true) {
    set[std::size_t(y) * std::size_t(width) + std::size_t(x)] = on;
  }
};

// The graph record of the size x size graph whose top left pixel is (left,
// top): rows top first, bytes left first, bit 7 the leftmost pixel.
inline std::string RecordAt(const Bits& bits, int size, int left, int top) {
  std::string record;
  for (int y = 0; y < size; ++y)
    for (int c = 0; c < size / 8; ++c) {
      int byte = 0;
      for (int k = 0; k < 8; ++k)
        if (bits.At(left + 8 * c + k, top + y)) byte |= 0x80 >> k;
      record += char(byte);
    }
  return record;
}

// `count` graphs of random pixels, none of them empty.
inline std::string RandomRecords(int size, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::string records;
  for (int g = 0; g < count; ++g) {
    std::string record(std::size_t(size * size / 8), '\0');
    for (char& b : record) b = char(random() & random() & 0xFF);
    record[std::size_t(g) % record.size()] |= 1;
    records += record;
  }
  return records;
}

inline std::string Header(int size) {
  return std::string(size == 32 ? 128 : 0, '\0');
}

// The graph file the editor would save for a sheet's graphs, read left to
// right and top to bottom: up to the first empty graph.
inline std::string GraphFileOf(const Bits& bits, int size) {
  std::string file = Header(size);
  for (int top = 0; top < bits.height; top += size)
    for (int left = 0; left < bits.width; left += size) {
      std::string record = RecordAt(bits, size, left, top);
      if (record.find_first_not_of('\0') == std::string::npos) return file;
      file += record;
    }
  return file;
}

// The fields of a PNG's IHDR chunk, and whether a tRNS chunk is there.
struct PngHeader {
  std::uint32_t width = 0, height = 0;
  int bit_depth = 0, colour_type = 0, interlace = 0;
  bool transparent_colour = false;
};
inline PngHeader ReadPngHeader(const std::string& png) {
  PngHeader h;
  if (png.size() < 33) return h;
  auto u8 = [&](std::size_t i) { return std::uint32_t(std::uint8_t(png[i])); };
  auto u32 = [&](std::size_t i) {
    return u8(i) << 24 | u8(i + 1) << 16 | u8(i + 2) << 8 | u8(i + 3);
  };
  h.width = u32(16);
  h.height = u32(20);
  h.bit_depth = int(u8(24));
  h.colour_type = int(u8(25));
  h.interlace = int(u8(28));
  h.transparent_colour = png.find("tRNS") != std::string::npos;
  return h;
}

// The PNG with one bit of its first IDAT chunk's CRC turned over.
inline std::string WithBadIdatCrc(std::string png) {
  const std::size_t idat = png.find("IDAT");
  std::size_t length = 0;
  for (std::size_t i = idat - 4; i < idat; ++i) length = length << 8 | std::uint8_t(png[i]);
  png[idat + 4 + length] = char(png[idat + 4 + length] ^ 0x10);
  return png;
}

class SheetTest : public ::testing::Test {
 protected:
  RunResult Graphsheet(const std::vector<std::string>& args) {
    RunOptions options;
    options.cwd = dir.path();
    return testing::Run(GRAPHSHEET_PROGRAM, args, options);
  }
  // Runs and expects success with nothing on standard error.
  RunResult Good(const std::vector<std::string>& args) {
    RunResult r = Graphsheet(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return r;
  }
  std::string Read(const std::string& name) { return ReadFile(dir / name); }
  void Write(const std::string& name, const std::string& bytes) { WriteFile(dir / name, bytes); }

  TempDir dir;
};

}  // namespace ostrovan::testing
