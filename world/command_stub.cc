/*
 * Adds a numbered command stub as a plain entry. It names the stub FILE<StubCounter>.$$$ and
 * writes a zero byte and the code. Each argument byte follows after a zero byte of its own. Then
 * it advances both the counter and the entry count.
 */
#include "world/command_stub.h"

#include "common/byte_file.h"
#include "world/text_routines.h"

namespace ostrovan::world {

void WriteCommandStub(Disk& disk, WorldDescription& world, std::uint8_t code,
                      ShortString argument) {
  int i = world.EntryCount;
  world.EntryKind[i] = PlainEntry;
  EntryText name(std::string_view("FILE"));
  name.Append(IntToStr(world.StubCounter).View());
  name.Append(".$$$");
  world.EntryName[i] = name;

  ByteFile stub(disk);
  stub.Create(name.View());
  stub.WriteByte(0x00);
  stub.WriteByte(code);
  // BIGL takes two arguments, parsed into BiglFirst and BiglSecond. Other codes keep only the low
  // byte of their number: 300 gives 44.
  if (code == BiglCode) {
    ParseBiglArgs(world, argument);
    stub.WriteByte(0x00);
    stub.WriteByte(world.BiglFirst);
    stub.WriteByte(0x00);
    stub.WriteByte(world.BiglSecond);
  } else {
    stub.WriteByte(0x00);
    stub.WriteByte(std::uint8_t(StrToInt(argument) & 0xFF));
  }
  stub.Close();

  // The counter gives the next stub a new name; it is never reset by the script reader.
  ++world.StubCounter;
  ++world.EntryCount;
}

}  // namespace ostrovan::world
