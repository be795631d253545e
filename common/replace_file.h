// Writing a whole file without ever losing the one it replaces. The bytes go
// to a new file in the same directory, which takes the old one's place only
// once every byte is on disk; a failure removes the new file and leaves the
// old one as it was. Nothing here stops the program: the caller gets the DOS
// error number and decides.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ostrovan::host {

// 0 on success, else a DOS error number: 3 for a missing directory, 5 for a
// read-only file or a directory of that name, 101 when the disk is full.
// A name that stands for a device rather than a file is written directly.
int ReplaceFile(std::string_view dos_name, std::span<const std::uint8_t> bytes);

}  // namespace ostrovan::host
