// The graph file: an optional header of zero bytes, then the graphs from
// graph 0 up to the last one before the first empty graph, each as its plain
// bytes, row by row. sprite32 writes a 128-byte header, sprite16 none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "graph/layout.h"
#include "sprite/editor_state.h"

namespace ostrovan::sprite {

inline constexpr graph_layout::Layout FileLayout = graph_layout::LayoutFor(GraphSize);
inline constexpr int HeaderLength = FileLayout.HeaderLength;
inline constexpr int MaxGraphFileLength = int(graph_layout::MaxFileLength(FileLayout));
static_assert(FileLayout.RecordBytes == GraphBytes && GraphCount == graph_layout::GraphCount);

// The 256 graphs as the file's records, one after the other. On the heap: a
// browser's stack holds little more than one of them.
using Records = std::vector<std::uint8_t>;

// The graphs of a store in the store's layout.
Records RecordsOf(const Store& store);
// The graph store as it is: what a save writes once the grid is packed.
Records StoreRecords(const EditorState& ed);
// The pictures as the user sees them, the current graph from the edit grid:
// what a save would write now, with nothing in the editor changed.
Records PictureRecords(const EditorState& ed);

// The bytes a save of these graphs writes.
std::vector<std::uint8_t> GraphFileBytes(const Records& records);

// What a save keeps and leaves out.
graph_layout::SaveContents WhatASaveKeeps(const Records& records);
graph_layout::SaveContents WhatASaveKeeps(const EditorState& ed);

// Writes the graphs to the file; an old file of that name is replaced only
// once the new one is complete. Returns 0, or the DOS error number of a
// failure, which leaves the old file as it was and stops nothing.
int SaveGraphFile(Disk& disk, const Records& records, std::string_view name);
// The graph store, as it is.
int SaveGraphFile(Disk& disk, const EditorState& ed, std::string_view name);

// Fills graphs from graph 0 on with the file's records, at most 256; a record
// cut short by the end of the file is loaded with its missing bytes 0. A file
// that cannot be read stops the program with the run-time error.
void LoadGraphFile(Disk& disk, EditorState& ed, std::string_view name);

}  // namespace ostrovan::sprite
