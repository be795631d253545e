#include "sprite/grid_ops.h"
#include "sprite/main_loop.h"
#include "sprite/screen.h"

namespace ostrovan::sprite {

void EditingLoop(EditorState& ed, pc::Machine& m) {
  while (ed.Running) {
    // The pointer is hidden here: by the last key, or not yet shown at all.
    DrawEditScreen(ed, m.Screen());
    m.ShowMouse();
    PollMouse(ed, m);
    ed.Key = UpCase(m.ReadKey());
    m.HideMouse();
    ActOnKey(ed, m);
  }
}

void PollMouse(EditorState& ed, pc::Machine& m) {
  while (!m.KeyPressed()) {
    pc::MouseState mouse = m.ReadMouse();
    ed.MouseX = std::uint16_t(mouse.x);
    ed.MouseY = std::uint16_t(mouse.y);
    ed.MouseButtons = std::uint16_t(mouse.buttons);
    int x, y;
    if (MouseCell(ed.MouseX, ed.MouseY, x, y)) {
      if (ed.MouseButtons == 1 && !Cell(ed.EditGrid, x, y)) {
        SetCell(ed, x, y);
        m.HideMouse();
        DrawCell(m.Screen(), x, y, SetColour);
        m.ShowMouse();
      } else if (ed.MouseButtons == 2 && Cell(ed.EditGrid, x, y)) {
        ClearCell(ed, x, y);
        m.HideMouse();
        DrawCell(m.Screen(), x, y, ClearColour);
        m.ShowMouse();
      }
    }
    // Where a DOS program would poll again at once, sleep until something
    // changes: a held button over a cell it has already painted does nothing.
    m.WaitForInput();
  }
}

}  // namespace ostrovan::sprite
