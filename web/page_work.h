// The work as the page keeps it in the browser's storage: every graph as the
// editor holds it, the graph in the edit grid with the grid itself, the
// pictures as the file holds them (so that "modified" comes back true) and
// the cursor. Never the bytes a save writes: those stop at the first empty
// graph, and the work must come back exactly as it was on the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sprite/editor_state.h"

namespace ostrovan::web {

// A mark and the graph size first, so that the other size's editor, or
// anything else, never takes a work for its own; then the cursor and the
// graph being edited; then the store, the grid and the saved pictures.
inline constexpr std::size_t WorkHead = 4 + 1 + 3 * 2;
inline constexpr std::size_t WorkImageLength =
    WorkHead + sizeof(sprite::Store) + sizeof(sprite::Grid) + sizeof(sprite::Store);

std::vector<std::uint8_t> WorkImage(const sprite::EditorState& ed);

// Puts a kept work back into `ed`; false, with `ed` untouched, when the bytes
// are not a work of this editor's size.
bool RestoreWork(std::span<const std::uint8_t> image, sprite::EditorState& ed);

}  // namespace ostrovan::web
