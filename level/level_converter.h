// ZAMBRIL, the level converter: finds a level in a calculator file by its
// marker and writes it as a .LVL file beside the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "common/byte_file.h"
#include "common/disk.h"
#include "common/text.h"

namespace ostrovan::level {

inline constexpr std::uint8_t MarkerByte = 0x98;
inline constexpr int MarkerLength = 10;
inline constexpr int LevelLength = 8194;

struct LevelConverter {
  // Its input is on `disk`.
  explicit LevelConverter(Disk& disk) : InputFile(disk) {}

  ShortString InputName;
  ByteFile InputFile;
  // Written beside an earlier .LVL of that name, which it replaces only once
  // the level is complete: a conversion that fails leaves that file as it was.
  std::unique_ptr<Replacement> LvlFile;
  std::int16_t MarkerRun = 0;
};

// The output name: the input's text before its first "." and ".LVL".
std::string LvlFileName(std::string_view input_name);

// Scans bytes as the marker search reads them, one at a time: each MarkerByte
// adds one to `run`, any other byte sets it to 0, and the scan stops right
// after the byte that makes the run MarkerLength. Returns the bytes taken.
std::size_t ScanForMarker(std::span<const std::uint8_t> bytes, std::int16_t& run);

// Reads bytes until ten MarkerBytes in a row have been read, and no further.
// False when the file ends first.
bool FindMarker(LevelConverter& lc);

// The whole run from the banner to the exit status, on `disk`: 0 after the
// usage line and when the level was written, 1 when there is no marker or the
// output would be the input. `parameter` is the first command-line parameter,
// empty when none was given.
int ConvertLevel(Disk& disk, LevelConverter& lc, std::string_view parameter);

}  // namespace ostrovan::level
