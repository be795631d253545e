#include "common/break.h"
#include "common/console.h"
#include "common/dos_error.h"
#include "pc/dos_keys.h"
#include "sprite/grid_ops.h"
#include "sprite/main_loop.h"
#include "sprite/screen.h"
#include "sprite/title.h"
#include "sprite/undo.h"

namespace ostrovan::sprite {

void EditingLoop(EditorState& ed, pc::Machine& m) {
  while (ed.Running) {
    // The pointer is hidden here: by the last key, or not yet shown at all.
    DrawEditScreen(ed, m.Screen());
    m.ShowMouse();
    PollMouse(ed, m);
    // A stroke ends where a key (or a close) comes, even with a button held.
    EndStep(ed);
    // Closing the window while editing must not lose the edits: it is Esc,
    // which brings the save prompt.
    ed.Key = m.TakeClose() ? pc::key::Esc : UpCase(m.ReadKey());
    m.HideMouse();
    ActOnKey(ed, m);
    UpdateTitle(ed, m);
  }
}

bool WaitForKey(pc::Machine& m) {
  while (!m.KeyPressed()) m.WaitForInput();
  return !m.TakeClose();
}

void BreakOnClose() {
  RaiseBreak();
  CheckBreak();
  throw ProgramStop{255};  // not reached: CheckBreak has stopped the run
}

void PollMouse(EditorState& ed, pc::Machine& m) {
  while (!m.KeyPressed()) {
    pc::MouseState mouse = m.ReadMouse();
    ed.MouseX = std::uint16_t(mouse.x);
    ed.MouseY = std::uint16_t(mouse.y);
    ed.MouseButtons = std::uint16_t(mouse.buttons);
    // One stroke, from a button pressed to all buttons up, is one undo step.
    if (ed.MouseButtons == 0) {
      EndStep(ed);
    } else {
      BeginStep(ed);
    }
    int x, y;
    if (MouseCell(ed.MouseX, ed.MouseY, x, y)) {
      if (ed.MouseButtons == 1 && !Cell(ed.EditGrid, x, y)) {
        SetCell(ed, x, y);
        m.HideMouse();
        DrawCell(m.Screen(), x, y, SetColour);
        m.ShowMouse();
        UpdateTitle(ed, m);
      } else if (ed.MouseButtons == 2 && Cell(ed.EditGrid, x, y)) {
        ClearCell(ed, x, y);
        m.HideMouse();
        DrawCell(m.Screen(), x, y, ClearColour);
        m.ShowMouse();
        UpdateTitle(ed, m);
      }
    }
    // Where a DOS program would poll again at once, sleep until something
    // changes: a held button over a cell it has already painted does nothing.
    m.WaitForInput();
  }
}

}  // namespace ostrovan::sprite
