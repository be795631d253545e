// A one-bit sheet to and from PNG, through libpng. The bytes come from and go
// to the caller's functions, so this file never touches the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "tools/sheet_layout.h"

namespace ostrovan::tools {

// Fills `data` with up to `size` bytes of the PNG, the next in order, and sets
// `got` (0 at its end). Gives 0 or the DOS error number of a failed read.
using PngInput = std::function<int(std::uint8_t* data, std::size_t size, std::size_t& got)>;
// Takes the next bytes of the PNG being written.
using PngOutput = std::function<void(std::span<const std::uint8_t> bytes)>;
// Asked with the picture's size before any pixel is read: "" to go on, or
// the reason to stop.
using PngSizeCheck = std::function<std::string(std::uint32_t width, std::uint32_t height)>;

// Takes pixels as they are read: `set.size()` pixels of row `y`, at columns
// `first`, `first + step`, `first + 2 * step`..., each 1 (set) or 0 (clear).
// A plain PNG gives each row whole, once (first 0, step 1); an interlaced one
// gives every pixel once too, over its seven passes, a few of each row at a
// time. The pixels are the caller's to keep, so a reader holds no picture.
using PngPixels = std::function<void(std::uint32_t y, std::uint32_t first, std::uint32_t step,
                                     std::span<const std::uint8_t> set)>;

struct PngReadResult {
  enum Outcome { Read, NotPng, Truncated, Corrupt, ReadFailed, SizeRefused };
  Outcome outcome = Read;
  int read_error = 0;  // the DOS error number, for ReadFailed
  std::string reason;  // libpng's words (Corrupt) or the size check's (SizeRefused)
};

// Reads a PNG of any colour type and bit depth, interlaced or not, handing
// its pixels to `pixels` once the size check has passed. A pixel is set when
// it is dark (luminance below half) and opaque (alpha at least half); a
// transparent pixel is clear whatever its colour. Sample values are taken as
// they are stored, without gamma correction. The memory it needs is a row of
// the picture, whatever its height and however it is stored.
PngReadResult ReadPngSheet(const PngInput& input, const PngSizeCheck& check_size,
                           const PngPixels& pixels);

// Writes the sheet, every pixel `scale` x `scale`, as a two-colour palette
// PNG of one bit a pixel: index 0 white (clear), index 1 black (set). Gives ""
// or libpng's reason for failing.
std::string WritePngSheet(const Sheet& sheet, int scale, const PngOutput& output);

}  // namespace ostrovan::tools
