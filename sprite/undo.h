// Undo and redo. Every change to the pictures is one step: a key that
// changes the grid or the store, or one mouse stroke from button down to
// button up. A step keeps the graphs it changed as they were before and
// after it, and the graph being edited; the cursor, the copy buffer and the
// file on disk are not part of it.
#pragma once

#include "sprite/editor_state.h"

namespace ostrovan::sprite {

// Notes the pictures as they are before a change. While a step is open this
// does nothing, so a stroke is one step however long it paints.
void BeginStep(EditorState& ed);
// Ends the open step; when the pictures changed it becomes the last step
// that can be undone, and what could be redone is gone.
void EndStep(EditorState& ed);
// Each gives back the pictures and the edited graph as they were before (or
// after) a step; false when there is no step to take back (or to do again).
bool Undo(EditorState& ed);
bool Redo(EditorState& ed);

}  // namespace ostrovan::sprite
