#include "level/level_converter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/console.h"
#include "common/dos_error.h"
#include "common/names.h"

namespace ostrovan::level {

std::string LvlFileName(std::string_view input_name) {
  return std::string(StripExtension(input_name)) + ".LVL";
}

std::size_t ScanForMarker(std::span<const std::uint8_t> bytes, std::int16_t& run) {
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size(), i = 0;
  while (i < n && run < MarkerLength) {
    if (run == 0) {
      // Outside a run only the next MarkerByte matters: jump to it.
      const void* hit = std::memchr(p + i, MarkerByte, n - i);
      if (!hit) return n;
      i = std::size_t(static_cast<const std::uint8_t*>(hit) - p);
    }
    run = p[i] == MarkerByte ? std::int16_t(run + 1) : std::int16_t(0);
    ++i;
  }
  return i;
}

bool FindMarker(LevelConverter& lc) {
  lc.MarkerRun = 0;
  while (lc.MarkerRun < MarkerLength) {
    auto avail = lc.InputFile.Peek();
    if (avail.empty()) return false;
    lc.InputFile.Consume(ScanForMarker(avail, lc.MarkerRun));
  }
  return true;
}

namespace {

void StopOnFailure(int error, std::string_view name) {
  if (error) RuntimeErrorStop(error, name);
}

// Starts the new .LVL beside the old one with its two zero bytes, and hands
// them to the host at once: a disk that takes nothing is reported before the
// copy is announced, as every write comes before the next message.
void CreateLvlFile(Disk& disk, LevelConverter& lc, const std::string& output) {
  int error = 0;
  lc.LvlFile = disk.BeginReplacement(output, "ZAMBRIL", error);
  StopOnFailure(error, output);
  static constexpr std::uint8_t LeadingBytes[2] = {0, 0};
  lc.LvlFile->Write(LeadingBytes);
  StopOnFailure(lc.LvlFile->Sync(), output);
}

// Copies the level and puts the new .LVL in place before it is announced.
// When the input ends first, a write that failed before its end is the
// failure reported, since a copy byte by byte meets it first.
void CopyLevel(LevelConverter& lc, const std::string& output) {
  std::size_t left = LevelLength;
  while (left > 0) {
    auto avail = lc.InputFile.Peek();
    if (avail.empty()) {
      StopOnFailure(lc.LvlFile->Sync(), output);
      RuntimeErrorStop(ReadPastEnd, lc.InputFile.Name());
    }
    std::size_t take = std::min(left, avail.size());
    lc.LvlFile->Write(avail.first(take));
    lc.InputFile.Consume(take);
    left -= take;
  }
  StopOnFailure(lc.LvlFile->Sync(), output);
  StopOnFailure(lc.LvlFile->Commit(), output);
}

}  // namespace

int ConvertLevel(Disk& disk, LevelConverter& lc, std::string_view parameter) {
  ConsoleClearScreen();
  ConsoleWriteLine("Convert a 92P/9XZ/89Z level-file to LVL File for Ostrovan");
  ConsoleWriteLine("Version 1.00 by Korvanek");
  ConsoleWriteLine();
  if (parameter.empty()) {
    ConsoleWriteLine("Use ZAMBRIL FileName.9xz");
    return 0;
  }
  lc.InputName = parameter;
  ConsoleWriteLine("Reading :" + lc.InputName.Str());

  std::string output = LvlFileName(lc.InputName);
  lc.InputFile.OpenReadWrite(lc.InputName);
  // Creating the output first would empty an input that it names (X.LVL).
  if (disk.SameFile(lc.InputName, output)) {
    ConsoleWriteLine("The LVL-File " + output + " would be the input itself");
    ConsoleWriteLine("Aborted");
    lc.InputFile.Close();
    return 1;
  }
  // The marker comes first: a file without one must not cost the user an
  // earlier .LVL of that name.
  if (!FindMarker(lc)) {
    ConsoleWriteLine("I can't find the " + std::to_string(MarkerLength) +
                     " bytes = " + std::to_string(MarkerByte) + " in " + lc.InputName.Str());
    ConsoleWriteLine("Aborted");
    lc.InputFile.Close();
    return 1;
  }
  CreateLvlFile(disk, lc, output);
  ConsoleWriteLine("Starting extracting the level...");
  CopyLevel(lc, output);
  ConsoleWriteLine("LVL-File generated !");
  lc.InputFile.Close();
  return 0;
}

}  // namespace ostrovan::level
