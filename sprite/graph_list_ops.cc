/*
 * Moves pictures between the edit grid and the store as the user steps through graphs or inserts
 * and deletes one. Each move packs the grid into its graph before loading another, except a
 * delete, whose grid goes to the copy buffer instead.
 */
#include "sprite/graph_list_ops.h"

#include "sprite/graph_store.h"
#include "sprite/grid_ops.h"

namespace ostrovan::sprite {

void DeleteGraph(EditorState& ed) {
  int g = ed.CurrentGraph;
  CopyToBuffer(ed);
  // Shifting from the bottom up overwrites graph g first, the deleted one; graph 255 is then
  // cleared.
  for (int k = g; k <= 254; ++k) CopyGraph(ed, k + 1, k);
  ClearGraph(ed, 255);
  UnpackGraph(ed, ed.CurrentGraph);
  ed.CursorX = RowBytes - 1;
  ed.CursorY = GraphSize - 1;
}

void InsertGraph(EditorState& ed) {
  int g = ed.CurrentGraph;
  PackGraph(ed, ed.CurrentGraph);
  for (int k = 254; k >= g; --k) CopyGraph(ed, k, k + 1);
  ClearGraph(ed, g);
  ed.CursorX = 0;
  ed.CursorY = 0;
  UnpackGraph(ed, ed.CurrentGraph);
}

void NextGraph(EditorState& ed) {
  if (ed.CurrentGraph >= 255) return;
  PackGraph(ed, ed.CurrentGraph);
  ++ed.CurrentGraph;
  UnpackGraph(ed, ed.CurrentGraph);
}

void PreviousGraph(EditorState& ed) {
  if (ed.CurrentGraph == 0) return;
  PackGraph(ed, ed.CurrentGraph);
  --ed.CurrentGraph;
  UnpackGraph(ed, ed.CurrentGraph);
}

void FirstGraph(EditorState& ed) {
  PackGraph(ed, ed.CurrentGraph);
  ed.CurrentGraph = 0;
  UnpackGraph(ed, 0);
}

}  // namespace ostrovan::sprite
