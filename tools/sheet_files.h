// What graphsheet can tell of a file from its first bytes, so that a slip of
// the command line (the two verbs take their files in opposite orders) is
// refused before anything is written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrovan {
class Disk;
}

namespace ostrovan::tools {

// Reads the file from its start, at most `max` bytes. Gives 0 or the DOS
// error number.
int ReadFileStart(Disk& disk, std::string_view name, std::size_t max,
                  std::vector<std::uint8_t>& bytes);

bool StartsAsPng(std::span<const std::uint8_t> bytes);

// sprite32's header: 128 zero bytes. sprite16 never writes them first, since
// its file ends before its first empty graph.
bool HasGraphHeader(std::span<const std::uint8_t> bytes);

// The failure for a graph file with sprite32's header taken as 16x16 graphs.
std::string WrongSize(std::string_view name);

enum class ExistingFile { None, Png, GraphFile, Other };

// What is at `name` now: nothing (or nothing readable, or a device, which is
// never replaced), a PNG, plainly a graph file (sprite32's header, or a
// name ending in .d32 or .d16, in any case), or something else.
ExistingFile LookAtExisting(Disk& disk, std::string_view name);

// The size an existing graph file at `name` shows, as export reads it: 32
// when it begins with sprite32's header, 16 when it holds bytes without it;
// 0 when there is none to go by (no file, an empty one, a PNG, a device).
int ExistingGraphSize(Disk& disk, std::string_view name);

}  // namespace ostrovan::tools
