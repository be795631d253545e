/*
 * Makes a staged copy of each LOAD entry. It first checks that the file exists and that the copy's
 * name is not the file itself. It then copies the file from AuxOffset on into <name>.$$$ and
 * appends AuxOffset2 bytes of 0xFF. Finally it puts the staged name in the entry, so the file list
 * packs the copy.
 */
#include "world/staging.h"

#include <array>
#include <string>

#include "common/byte_file.h"
#include "common/console.h"
#include "common/disk.h"
#include "common/names.h"
#include "world/finish_run.h"

namespace ostrovan::world {
namespace {

// Writes `count` bytes of 0xFF in chunks of at most 4096: 5000 gives 4096, then 904. A zero or
// negative count writes nothing.
void WriteTail(ByteFile& target, std::int16_t count) {
  static constexpr std::array<std::uint8_t, 4096> Fill = [] {
    std::array<std::uint8_t, 4096> a{};
    a.fill(0xFF);
    return a;
  }();
  for (int left = count; left > 0;) {
    int n = left < int(Fill.size()) ? left : int(Fill.size());
    target.Write(std::span(Fill.data(), std::size_t(n)));
    left -= n;
  }
}

void StageEntry(Disk& disk, WorldDescription& world, int index) {
  world.WorkLine = world.EntryName[index];
  const std::string load_name = world.WorkLine.Str();
  if (load_name.empty()) FinishRunWith("LOAD line without a file name (example : LOAD title.9xz)");
  // FinishRun with the missing name prints "File not found" and stops with 1.
  if (!FileExists(disk, load_name)) FinishRun(world, load_name);

  const EntryText staged = StagedName(load_name);
  // Creating the copy would empty the LOAD file before a byte of it was read.
  if (disk.SameFile(load_name, staged.View()))
    FinishRunWith("The staged file " + staged.Str() + " would be the LOAD file " + load_name +
                  " itself");
  world.EntryName[index] = staged;
  ConsoleWriteLine("Creating " + staged.Str());

  ByteFile source(disk), target(disk);
  source.OpenRead(load_name);
  target.Create(staged.View());
  // An offset of zero or less copies the file from its first byte.
  if (world.AuxOffset > 0) source.Skip(world.AuxOffset);
  CopyRest(source, target);
  source.Close();
  // The source is closed before the tail is added, so the fill only ever goes after the copied
  // bytes.
  WriteTail(target, world.AuxOffset2);
  target.Close();
}

}  // namespace

EntryText StagedName(std::string_view load_name) {
  std::string name(StripExtension(load_name));
  name += ".$$$";
  return EntryText(name);
}

void StageLoadEntries(Disk& disk, WorldDescription& world) {
  // Only LOAD entries are staged; plain entries and command stubs keep their names.
  const int last = world.EntryCount - 1;
  for (int i = 0; i <= last; ++i)
    if (world.EntryKind[i] == LoadEntry) StageEntry(disk, world, i);
}

}  // namespace ostrovan::world
