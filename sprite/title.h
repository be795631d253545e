// The window's title: the program, the file, the graph being edited (counted
// from 0, as + and - count) and whether there are changes the file does not
// hold, and what the last save did:
//   sprite32 - HERO.D32 - graph 3 - modified
//   sprite32 - HERO.D32 - graph 3 - saved 12 graphs
//   sprite32 - HERO.D32 - graph 3 - modified - saved 5 graphs - graphs 7 and 9 not saved: graph 5
//   is empty
// What counts as saved is the saved state's rule (saved_state.h).
#pragma once

#include <string>

#include "graph/layout.h"
#include "pc/machine.h"
#include "sprite/editor_state.h"
#include "sprite/saved_state.h"

namespace ostrovan::sprite {

// sprite32 or sprite16.
std::string ProgramName();
// What the last save wrote: "saved N graphs", and the graphs with pictures
// that the first empty graph kept out of the file.
std::string SaveNote(const EditorState& ed);
// The graphs with pictures that a save leaves out, as the title says them
// ("graphs 7 and 9 not saved: graph 5 is empty"); empty when none are.
std::string LeftOutNote(const graph_layout::SaveContents& kept);
// Sets the title for the state as it is now. A change to the pictures ends
// the last save's note.
void UpdateTitle(EditorState& ed, pc::Machine& m);

}  // namespace ostrovan::sprite
