// The window's title: the program, the file, the graph being edited (counted
// from 0, as + and - count) and whether there are changes the file does not
// hold, or what the last save did:
//   sprite32 - HERO.D32 - graph 3 - modified
//   sprite32 - HERO.D32 - graph 3 - saved 5 graphs - graphs 7 and 9 not saved: graph 5 is empty
#pragma once

#include <string>

#include "pc/machine.h"
#include "sprite/editor_state.h"

namespace ostrovan::sprite {

// sprite32 or sprite16.
std::string ProgramName();
// True when the pictures are those the file holds (as loaded or last saved).
bool PicturesSaved(const EditorState& ed);
// What a save of the store as it is writes: "saved N graphs", and the graphs
// with pictures that the first empty graph keeps out of the file.
std::string SaveNote(const EditorState& ed);
// Sets the title for the state as it is now. A change to the pictures ends
// the last save's note.
void UpdateTitle(EditorState& ed, pc::Machine& m);

}  // namespace ostrovan::sprite
