// The world description: everything Vorpane knows about the world it builds.
// One instance lives for the whole run; the script reader fills it, staging
// renames its LOAD entries, and the later steps only read it.
#pragma once

#include <array>
#include <cstdint>

#include "common/text.h"

namespace ostrovan::world {

inline constexpr int MaxEntries = 50;
inline constexpr std::size_t FieldLength = 100;
inline constexpr std::size_t EntryNameLength = 15;

using FieldText = Text<FieldLength>;
using EntryText = Text<EntryNameLength>;

// Entry kinds: files used under their own name (PLAY and the command stubs),
// and LOAD files, which are staged first.
inline constexpr std::uint8_t PlainEntry = 0;
inline constexpr std::uint8_t LoadEntry = 1;

inline constexpr std::int16_t DefaultAuxOffset = 86;
inline constexpr std::int16_t DefaultAuxOffset2 = 28;
inline constexpr char DefaultPackerCommand[] = "squish92 -n";

struct WorldDescription {
  FieldText BaseName;
  FieldText ScriptName;
  FieldText GraphName;
  FieldText Comment;
  FieldText ShellName;
  FieldText AddOnName;
  FieldText PackerCommand;
  FieldText OsName;
  std::int16_t AuxOffset = DefaultAuxOffset;
  std::int16_t AuxOffset2 = DefaultAuxOffset2;
  bool DeleteTemps = true;
  std::int16_t StubCounter = 0;

  std::int16_t EntryCount = 0;
  std::array<std::uint8_t, MaxEntries> EntryKind{};
  std::array<EntryText, MaxEntries> EntryName{};

  // Scratch: the script line being read, then its argument; later the packer
  // command line on its way from the file list step to the tool-chain runs.
  FieldText WorkLine;
  FieldText Keyword;

  // Set by ParseBiglArgs.
  std::uint8_t BiglFirst = 0;
  std::uint8_t BiglSecond = 0;

  // Outcome of the latest start of the command interpreter.
  std::int16_t DosError = 0;
  // The tool chain did not build the world: the interpreter could not be
  // started, or the packer or the build command ended with a status not 0.
  bool ToolChainFailed = false;
};

}  // namespace ostrovan::world
