#include "common/break.h"
#include "common/console.h"
#include "common/dos_error.h"
#include "pc/dos_keys.h"
#include "sprite/grid_ops.h"
#include "sprite/main_loop.h"
#include "sprite/screen.h"
#include "sprite/stroke.h"
#include "sprite/title.h"
#include "sprite/undo.h"

namespace ostrovan::sprite {

void EditingLoop(EditorState& ed, pc::Machine& m) {
  while (ed.Running) {
    ed.Showing = Shown::Editing;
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
    ++ed.Changes;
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
  // A key ends the stroke: the next call starts a new one.
  Stroke stroke;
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
    const std::vector<CellChange> changes =
        stroke.MoveTo(ed, ed.MouseX, ed.MouseY, ed.MouseButtons);
    if (!changes.empty()) {
      ++ed.Changes;
      m.HideMouse();
      for (const CellChange& c : changes)
        DrawCell(m.Screen(), c.x, c.y, c.set ? SetColour : ClearColour);
      m.ShowMouse();
      UpdateTitle(ed, m);
    }
    // Where a DOS program would poll again at once, sleep until something
    // changes: a held button over a cell it has already painted does nothing.
    m.WaitForInput();
  }
}

}  // namespace ostrovan::sprite
