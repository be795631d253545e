// Writing whole lines on the machine's text screen.
#pragma once

#include <string>
#include <string_view>

#include "pc/machine.h"

namespace ostrovan::sprite {

inline void WriteLine(pc::Machine& m, std::string_view line = {}) {
  std::string text(line);
  text += '\n';
  m.WriteText(text);
}

}  // namespace ostrovan::sprite
