// Command stubs: the few bytes a JUMP, JKEY or BIGL line puts into the world.
#pragma once

#include <cstdint>

#include "common/text.h"
#include "world/world.h"

namespace ostrovan {
class Disk;
}

namespace ostrovan::world {

inline constexpr std::uint8_t JumpCode = 4;
inline constexpr std::uint8_t JkeyCode = 6;
inline constexpr std::uint8_t BiglCode = 8;

// Writes FILE<StubCounter>.$$$ in the current directory (big-endian words: the
// code, then one or two arguments of one byte each) and appends it as a plain
// entry.
void WriteCommandStub(Disk& disk, WorldDescription& world, std::uint8_t code, ShortString argument);

}  // namespace ostrovan::world
