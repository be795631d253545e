/*
 * Runs the start-up dialog once, then editing rounds that each end at the save prompt, repeating
 * while it answers Cancel.
 */
#include "sprite/main_loop.h"

namespace ostrovan::sprite {

int RunEditor(EditorState& ed, pc::Machine& m, Disk& disk, std::string_view parameter) {
  ed.GraphDisk = &disk;
  StartUpDialog(ed, m, parameter);
  do {
    StartEditing(ed, m);
    EditingLoop(ed, m);
    LeaveEditing(ed);
  } while (!SavePrompt(ed, m));
  return 0;
}

}  // namespace ostrovan::sprite
