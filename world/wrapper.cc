/*
 * Writes BaseName.ASM line by line: _main loads Start into a0 and jumps into the library, and
 * Start holds the entry count as a word, then BaseName.$$$ taken in as binary, then the zero-ended
 * comment.
 */
#include "world/wrapper.h"

#include <string>

#include "common/console.h"
#include "common/text_file.h"
#include "world/text_routines.h"

namespace ostrovan::world {

void WriteAssemblyWrapper(Disk& disk, const WorldDescription& world) {
  const std::string name = world.BaseName.Str() + ".ASM";
  ConsoleWriteLine();
  ConsoleWriteLine("Creating " + name + "...");

  // An empty AddOnName leaves out both the include line and the four lines that store SpriteInit
  // and SpriteExec in the library.
  const bool add_on = !world.AddOnName.Empty();
  TextWriter wrapper(disk);
  wrapper.Create(name);
  if (add_on) wrapper.WriteLine(" include " + world.AddOnName.Str());
  wrapper.WriteLine("\txdef\t_main");
  wrapper.WriteLine("\txdef\t_comment");
  wrapper.WriteLine("_main:");
  if (add_on) {
    wrapper.WriteLine(" lea    SpriteInit(PC),a0");
    wrapper.WriteLine(" move.l a0,vexal::InitAddOnADR");
    wrapper.WriteLine(" lea    SpriteExec(PC),a0");
    wrapper.WriteLine(" move.l a0,vexal::ExecAddOnADR");
  }
  wrapper.WriteLine(" lea        Start(PC),a0");
  wrapper.WriteLine(" jmp        vexal@0000");
  wrapper.WriteLine("Start: dc.w       " + IntToStr(world.EntryCount).Str());
  wrapper.WriteLine(" INCBIN\t" + world.BaseName.Str() + ".$$$");
  wrapper.WriteLine("_comment:\tdc.b\t\"" + world.Comment.Str() + "\",0");
  wrapper.WriteLine(" end");
  wrapper.Close();

  ConsoleWriteLine("ASM file created !");
  ConsoleWriteLine();
}

}  // namespace ostrovan::world
