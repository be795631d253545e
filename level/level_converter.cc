#include "level/level_converter.h"

#include <cstring>
#include <string>

#include "common/console.h"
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
    return 0;
  }
  lc.LvlFile.Create(output);
  lc.LvlFile.WriteByte(0);
  lc.LvlFile.WriteByte(0);

  if (!FindMarker(lc)) {
    ConsoleWriteLine("I can't find the " + std::to_string(MarkerLength) + " bytes = " +
                     std::to_string(MarkerByte) + " in " + lc.InputName.Str());
    ConsoleWriteLine("Aborted");
    lc.InputFile.Close();
    lc.LvlFile.Close();
    return 0;
  }
  ConsoleWriteLine("Starting extracting the level...");
  CopyBytes(lc.InputFile, lc.LvlFile, LevelLength);
  ConsoleWriteLine("LVL-File generated !");
  lc.InputFile.Close();
  lc.LvlFile.Close();
  return 0;
}

}  // namespace ostrovan::level
