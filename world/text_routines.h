// The small text, number and name routines the world builder runs on.
#pragma once

#include <cstdint>

#include "common/text.h"
#include "world/world.h"

namespace ostrovan::world {

ShortString UpperCase(ShortString s);
ShortString LowerCase(ShortString s);
ShortString IntToStr(std::int32_t n);

// Leading blanks, an optional sign, then "$" and hex digits or decimal
// digits, and nothing after. Anything else, or a value beyond 32 bits, gives
// 0; otherwise the low 16 bits of the value as a signed number.
std::int16_t StrToInt(ShortString s);

// The characters after the last backslash; only the backslash counts.
ShortString StripDirectory(ShortString s);

// Splits the argument of a BIGL line at its first blank and keeps the low
// eight bits of each number in BiglFirst and BiglSecond.
void ParseBiglArgs(WorldDescription& world, ShortString s);

// The world's base name from the first command-line parameter: the extension
// cut first, then the directory, then the field's length.
FieldText BaseNameOf(ShortString parameter);

}  // namespace ostrovan::world
