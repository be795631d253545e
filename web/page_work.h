// The work as the page keeps it in the browser's storage: every graph as the
// editor holds it, the graph in the edit grid with the grid itself, the
// pictures as the file holds them (so that "modified" comes back true) and
// the cursor. Never the bytes a save writes: those stop at the first empty
// graph, and the work must come back exactly as it was on the screen.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sprite/editor_state.h"

namespace ostrovan::web {

std::vector<std::uint8_t> WorkImage(const sprite::EditorState& ed);

// Puts a kept work back into `ed`; false, with `ed` untouched, when the bytes
// are not a work of this editor's size.
bool RestoreWork(std::span<const std::uint8_t> image, sprite::EditorState& ed);

}  // namespace ostrovan::web
