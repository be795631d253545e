// The window backend's entry point. When the window backend is not built,
// pc/CMakeLists.txt links a stand-in (no_window.cc) that opens none.
#pragma once

#include <memory>
#include <string_view>

#include "pc/machine.h"

namespace ostrovan::pc {

// The window backend: one SDL2 window. Null, after saying why on standard
// error, when no window can be opened.
std::unique_ptr<Machine> OpenWindowMachine(std::string_view title);

}  // namespace ostrovan::pc
