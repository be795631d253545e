// Operations that move between graphs or move graphs within the store.
#pragma once

#include "sprite/editor_state.h"

namespace ostrovan::sprite {

// The picture goes to the copy buffer (not to the store); the graphs behind
// the current one move down by one and graph 255 becomes empty.
void DeleteGraph(EditorState& ed);
// The picture is stored, the graphs from the current one move up by one (the
// last is lost) and the current graph becomes empty.
void InsertGraph(EditorState& ed);
// Each stores the grid and loads the other graph; at the ends of the range
// next and previous do nothing at all.
void NextGraph(EditorState& ed);
void PreviousGraph(EditorState& ed);
void FirstGraph(EditorState& ed);

}  // namespace ostrovan::sprite
