/*
 * Reads the world script into the description. Each line is upper-cased and split into a
 * four-character Keyword and the argument after its fifth character. ActOnKeyword then acts on it,
 * either setting a field, appending an entry or writing a command stub at once. Reading stops at
 * the end of the script or once MaxEntries entries exist.
 */
#include "world/script_reader.h"

#include "common/console.h"
#include "common/text_file.h"
#include "world/command_stub.h"
#include "world/text_routines.h"

namespace ostrovan::world {
namespace {

// No bound check here: the reader's loop checks EntryCount against MaxEntries before each line,
// and a line adds at most one entry.
void AppendEntry(WorldDescription& world, std::uint8_t kind, std::string_view name) {
  world.EntryKind[world.EntryCount] = kind;
  world.EntryName[world.EntryCount] = name;
  ++world.EntryCount;
}

// Acts on one line; Keyword holds its first four characters and WorkLine its
// argument.
void ActOnKeyword(Disk& disk, WorldDescription& world) {
  std::string_view key = world.Keyword.View();
  const FieldText& arg = world.WorkLine;
  // Arguments arrive in capitals, so names such as the graph file are kept upper-cased; COMP alone
  // lowers its argument again.
  if (key == "GRPH")
    world.GraphName = arg;
  else if (key == "PLAY")
    AppendEntry(world, PlainEntry, arg);
  else if (key == "NAME")
    world.Comment = arg;
  else if (key == "SHLL")
    world.ShellName = arg;
  else if (key == "LOAD")
    AppendEntry(world, LoadEntry, arg);
  else if (key == "JUMP")
    WriteCommandStub(disk, world, JumpCode, arg.View());
  else if (key == "JKEY")
    WriteCommandStub(disk, world, JkeyCode, arg.View());
  else if (key == "ADDO")
    world.AddOnName = arg;
  else if (key == "BIGL")
    WriteCommandStub(disk, world, BiglCode, arg.View());
  else if (key == "NODL")
    world.DeleteTemps = false;
  else if (key == "OFST")
    world.AuxOffset = StrToInt(arg.View());
  else if (key == "OFS2")
    world.AuxOffset2 = StrToInt(arg.View());
  else if (key == "COMP")
    world.PackerCommand = LowerCase(arg.View()).View();
  else if (key == "STOS")
    world.OsName = arg;
  else if (key.empty())
    ConsoleWriteLine("Void");
  else
    ConsoleWriteLine("Can't understand :" + world.Keyword.Str());
}

}  // namespace

void ReadWorldScript(Disk& disk, WorldDescription& world, std::string_view script_name) {
  TextReader script(disk);
  script.Open(script_name);
  // Only the entries start over; the stub counter keeps counting.
  world.EntryCount = 0;
  while (world.EntryCount < MaxEntries && !script.AtEnd()) {
    world.WorkLine = script.ReadLine(FieldLength);
    // The upper-cased copy is kept in `line` because WorkLine is overwritten with the argument
    // next.
    const FieldText line = UpperCase(world.WorkLine.View()).View();
    world.Keyword = line.View().substr(0, 4);
    // The fifth character separates keyword and argument, whatever it is.
    world.WorkLine = line.Size() > 5 ? line.View().substr(5) : std::string_view();
    ActOnKeyword(disk, world);
  }
  script.Close();
}

}  // namespace ostrovan::world
