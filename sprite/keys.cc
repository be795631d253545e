#include "pc/dos_keys.h"
#include "sprite/graph_list_ops.h"
#include "sprite/graph_store.h"
#include "sprite/grid_ops.h"
#include "sprite/main_loop.h"
#include "sprite/undo.h"

namespace ostrovan::sprite {
namespace {

namespace key = pc::key;
namespace scan = pc::scan;

// The key table. Keys it does not name do nothing.
void ActOnTableKey(EditorState& ed, pc::Machine& m) {
  switch (ed.Key) {
    case ' ':
      SetCell(ed, ed.CursorX, ed.CursorY);
      break;
    case 'W':
      ClearCell(ed, ed.CursorX, ed.CursorY);
      break;
    case 'H':
      ToggleRow(ed);
      break;
    case 'V':
      ToggleColumn(ed);
      break;
    case 'C':
      CopyToBuffer(ed);
      break;
    case 'P':
      PasteFromBuffer(ed);
      break;
    case 'D':
      DeleteGraph(ed);
      break;
    case 'I':
      InsertGraph(ed);
      break;
    case '+':
      NextGraph(ed);
      break;
    case '-':
      PreviousGraph(ed);
      break;
    case '0':
      FirstGraph(ed);
      break;
    case 'S':
      PackGraph(ed, ed.CurrentGraph);
      // A failed save showed its error in text mode; editing goes on.
      if (!SaveGraphs(ed, m)) m.SetGraphicsMode();
      break;
    case 'R':
      RotateGrid(ed);
      break;
    case 'M':
      MirrorLeftRight(ed);
      break;
    case 'L':
      MirrorTopBottom(ed);
      break;
    case '2':
      ShiftGrid(ed, 0, +1);
      break;
    case '8':
      ShiftGrid(ed, 0, -1);
      break;
    case '4':
      ShiftGrid(ed, -1, 0);
      break;
    case '6':
      ShiftGrid(ed, +1, 0);
      break;
    case key::Esc:
      ed.Running = false;
      break;
    case key::Extended:
      ActOnExtendedKey(ed, m);
      break;
    default:
      break;
  }
}

}  // namespace

void ActOnKey(EditorState& ed, pc::Machine& m) {
  // Undo and redo sit on keys the table leaves without action.
  switch (ed.Key) {
    case 'U':
    case key::CtrlZ:
      Undo(ed);
      return;
    case key::CtrlY:
      Redo(ed);
      return;
    default:
      break;
  }
  // Whatever a key changes in the pictures is one step; a key that changes
  // nothing leaves no step.
  BeginStep(ed);
  ActOnTableKey(ed, m);
  EndStep(ed);
}

void ActOnExtendedKey(EditorState& ed, pc::Machine& m) {
  // The second code is its own table: Up (72) is never H, Right (77) never M.
  ed.Key = m.ReadKey();
  switch (ed.Key) {
    case scan::F1:
      HelpScreen(ed, m);
      break;
    case scan::F2:
      // Closing the window from the view is closing it while editing.
      if (!ShowAllGraphs(ed, m)) ed.Running = false;
      break;
    case scan::Left:
      if (ed.CursorX > 0) --ed.CursorX;
      break;
    case scan::Right:
      if (ed.CursorX < GraphSize - 1) ++ed.CursorX;
      break;
    case scan::Up:
      if (ed.CursorY > 0) --ed.CursorY;
      break;
    case scan::Down:
      if (ed.CursorY < GraphSize - 1) ++ed.CursorY;
      break;
    default:
      break;
  }
}

}  // namespace ostrovan::sprite
