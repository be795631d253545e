/*
 * Writes the packer's inputs: os.h with the OS symbol when the script named one, then filelist.$$$
 * with the graph file first and every entry in order. It leaves the packer's command line in
 * WorkLine for the steps that follow.
 */
#include "world/file_list.h"

#include <string>

#include "common/console.h"
#include "common/text_file.h"
#include "world/text_routines.h"

namespace ostrovan::world {

void WriteBuildInclude(Disk& disk, const WorldDescription& world) {
  TextWriter include(disk);
  include.Create(BuildIncludeName);
  include.WriteLine("; Include file genrated by Vorpane");
  include.WriteLine("; Set some option");
  include.WriteLine("OS EQU " + world.OsName.Str());
  include.Close();
}

void MakeFileList(Disk& disk, WorldDescription& world) {
  if (!world.OsName.Empty()) WriteBuildInclude(disk, world);
  ConsoleWriteLine("Making FileList.par for " + world.PackerCommand.Str());

  // With packer command "pack" and base name "W", WorkLine becomes "pack @FileList.$$$ W.$$$".
  world.WorkLine = world.PackerCommand;
  world.WorkLine.Append(" @FileList.$$$ ");
  world.WorkLine.Append(world.BaseName.View());
  world.WorkLine.Append(".$$$");

  TextWriter list(disk);
  list.Create(FileListName);
  // The graph file heads the list, ahead of every entry.
  list.WriteLine(world.GraphName);
  for (int i = 0; i < world.EntryCount; ++i) {
    list.WriteLine(world.EntryName[i]);
    ConsoleWriteLine(IntToStr(world.EntryKind[i]).Str() + "-" + world.EntryName[i].Str());
  }
  list.Close();
  ConsoleWriteLine("All done !");
}

}  // namespace ostrovan::world
