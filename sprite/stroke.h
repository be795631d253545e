// Painting with the mouse. The pointer is read only now and then, so a fast
// drag jumps several cells between two readings; a stroke therefore paints
// the cells on the straight line from the pointer's last position to the
// new one, not just the cell under it.
#pragma once

#include <cstdint>
#include <vector>

#include "sprite/editor_state.h"

namespace ostrovan::sprite {

struct CellChange {
  int x = 0;
  int y = 0;
  bool set = false;

  bool operator==(const CellChange&) const = default;
};

// One stroke, from a button pressed until all are up (or a key comes).
class Stroke {
 public:
  // The pointer is at (mouse_x, mouse_y), in driver units, with `buttons`
  // held. The left button alone sets cells, the right alone clears them, any
  // other mask paints nothing. The cells from the last position on are
  // painted when that position was read with the same buttons; otherwise
  // only the cell under the pointer. Positions beside the grid count too
  // (as the driver's signed registers give them), so a drag that leaves the
  // grid paints up to its edge. Gives the cells that changed, in order.
  std::vector<CellChange> MoveTo(EditorState& ed, std::uint16_t mouse_x, std::uint16_t mouse_y,
                                 std::uint16_t buttons);

 private:
  std::uint16_t buttons_ = 0;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace ostrovan::sprite
