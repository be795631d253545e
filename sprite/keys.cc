#include "sprite/graph_list_ops.h"
#include "sprite/graph_store.h"
#include "sprite/grid_ops.h"
#include "sprite/main_loop.h"

namespace ostrovan::sprite {

void ActOnKey(EditorState& ed, pc::Machine& m) {
  switch (ed.Key) {
    case ' ': SetCell(ed, ed.CursorX, ed.CursorY); break;
    case 'W': ClearCell(ed, ed.CursorX, ed.CursorY); break;
    case 'H': ToggleRow(ed); break;
    case 'V': ToggleColumn(ed); break;
    case 'C': CopyToBuffer(ed); break;
    case 'P': PasteFromBuffer(ed); break;
    case 'D': DeleteGraph(ed); break;
    case 'I': InsertGraph(ed); break;
    case '+': NextGraph(ed); break;
    case '-': PreviousGraph(ed); break;
    case '0': FirstGraph(ed); break;
    case 'S':
      PackGraph(ed, ed.CurrentGraph);
      // A failed save showed its error in text mode; editing goes on.
      if (!SaveGraphs(ed, m)) m.SetGraphicsMode();
      break;
    case 'R': RotateGrid(ed); break;
    case 'M': MirrorLeftRight(ed); break;
    case 'L': MirrorTopBottom(ed); break;
    case '2': ShiftGrid(ed, 0, +1); break;
    case '8': ShiftGrid(ed, 0, -1); break;
    case '4': ShiftGrid(ed, -1, 0); break;
    case '6': ShiftGrid(ed, +1, 0); break;
    case 27: ed.Running = false; break;
    case 0: ActOnExtendedKey(ed, m); break;
    default: break;
  }
}

void ActOnExtendedKey(EditorState& ed, pc::Machine& m) {
  // The second code is its own table: Up (72) is never H, Right (77) never M.
  ed.Key = m.ReadKey();
  switch (ed.Key) {
    case 59: HelpScreen(ed, m); break;
    case 60: ShowAllGraphs(ed, m); break;
    case 75:
      if (ed.CursorX > 0) --ed.CursorX;
      break;
    case 77:
      if (ed.CursorX < GraphSize - 1) ++ed.CursorX;
      break;
    case 72:
      if (ed.CursorY > 0) --ed.CursorY;
      break;
    case 80:
      if (ed.CursorY < GraphSize - 1) ++ed.CursorY;
      break;
    default: break;
  }
}

}  // namespace ostrovan::sprite
