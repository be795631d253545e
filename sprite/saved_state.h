// What the file holds of the pictures, and what the last save wrote: the
// rules the title and the questions before leaving rely on.
#pragma once

#include "sprite/editor_state.h"

namespace ostrovan::sprite {

// True when the pictures are those the file holds (as loaded or last saved).
bool PicturesSaved(const EditorState& ed);
// Notes a save that has just written the pictures as they are: the file now
// holds them up to the first empty graph, and the last save's note stands
// until the pictures change.
void NoteSave(EditorState& ed);
// Notes a save of `pictures`, written earlier: edits made since then stay
// unsaved. For a host that counts a save only once its bytes have reached
// the file the user chose.
void NoteSaveOf(EditorState& ed, const Store& pictures);
// Notes a save of ed.PicturesAtSave.
void NoteSaveAtSave(EditorState& ed);
// Drops the last save's note once the pictures differ from those it wrote. A
// save that the first empty graph cut short leaves the pictures modified at
// once; its note still says why until they change.
void EndSaveNoteOnChange(EditorState& ed);

}  // namespace ostrovan::sprite
