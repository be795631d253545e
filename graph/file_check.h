// Which editor a graph file is for. Nothing in a file says which build wrote
// it, and either build reads any file at all: a load never refuses bytes.
// What a file's shape does tell is whether a save of one size could have
// written it, and a file that only the other size's save could have written
// would be read as pictures of noise. The page, which picks the editor for
// the user, asks this before it opens a file; the desktop, where the user
// picked the program, reads every file as it always has.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "graph/layout.h"

namespace ostrovan::graph_layout {

// True when `file` is exactly what a save with `layout` writes: the header's
// zero bytes, then whole records, none of them empty, at most GraphCount.
bool WrittenBySave(const Layout& layout, std::span<const std::uint8_t> file);

// The size of the other editor whose save `file` is, when no save with
// `layout` could have written it; 0 when `layout`'s editor takes it as its
// own (its load then reads it as ParseGraphFile says).
int OtherSizeOf(const Layout& layout, std::span<const std::uint8_t> file);

// Why `file`, named `name`, is not opened by `layout`'s editor, naming the
// size it is for; empty when it is opened.
std::string GraphFileProblem(const Layout& layout, std::span<const std::uint8_t> file,
                             const std::string& name);

}  // namespace ostrovan::graph_layout
