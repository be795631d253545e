/*
 * Shows every graph at actual size, page after page in screen rows, waiting for a key between
 * pages; a window close ends it early and returns false.
 */
#include "sprite/main_loop.h"
#include "sprite/screen.h"

namespace ostrovan::sprite {

bool ShowAllGraphs(EditorState& ed, pc::Machine& m) {
  // The last left (top) edge at which a whole graph still fits on the screen.
  constexpr int ColumnLimit = pc::ScreenWidth - GraphSize;
  constexpr int RowLimit = pc::ScreenHeight - GraphSize;
  FrameBuffer& screen = m.Screen();
  ed.Showing = Shown::AllGraphs;
  int i = 0;
  while (i < GraphCount) {
    ClearScreen(screen);
    for (int y = 0; y <= RowLimit && i < GraphCount; y += GraphSize)
      for (int x = 0; x <= ColumnLimit && i < GraphCount; x += GraphSize)
        DrawGraph(ed, screen, i++, x, y);
    if (!WaitForKey(m)) {
      ClearScreen(screen);
      return false;
    }
    m.ReadKey();
  }
  ClearScreen(screen);
  return true;
}

}  // namespace ostrovan::sprite
