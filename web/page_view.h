// What the page's picture and status line show, asked of the editor: the
// part of the canvas worth magnifying (the edit grid, the text in use) and
// where the user is. The page lays these out and works nothing out itself.
#pragma once

#include "sprite/editor_state.h"
#include "web/view_machine.h"

namespace ostrovan::web {

// The editor and the machine it runs on, while it runs; null otherwise.
void WatchView(sprite::EditorState* ed, ViewMachine* machine);

}  // namespace ostrovan::web
