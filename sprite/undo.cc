/*
 * Records undo steps as whole-graph snapshots. BeginStep copies every picture and the current
 * graph number. EndStep keeps only the graphs that differ from that copy, with their rows before
 * and after. Done counts the steps in effect: Undo moves it back and Redo forward, each writing
 * one side into the store and reloading the grid. A change must sit between BeginStep and EndStep.
 */
#include "sprite/undo.h"

#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

bool SameGraph(const EditorState& ed, const Store& before, int g) {
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c)
      if (StoreByte(before, g, r, c) != PictureByte(ed, g, r, c)) return false;
  return true;
}

void AppendRecord(std::vector<std::uint8_t>& to, const EditorState& ed, int g) {
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c) to.push_back(PictureByte(ed, g, r, c));
}

void AppendRecord(std::vector<std::uint8_t>& to, const Store& store, int g) {
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c) to.push_back(StoreByte(store, g, r, c));
}

// Puts the pictures of a step's side back, and edits its graph.
void Restore(EditorState& ed, const UndoStep& step, const std::vector<std::uint8_t>& records) {
  // The grid is the current graph's picture: into the store with it first.
  PackGraph(ed, ed.CurrentGraph);
  const std::uint8_t* p = records.data();
  // The records hold one GraphSize by RowBytes block per number, in the order of Numbers, so the
  // pointer advances in step with them.
  for (int g : step.Numbers)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c) StoreByte(ed, g, r, c) = *p++;
  ed.CurrentGraph = step.Graph;
  UnpackGraph(ed, ed.CurrentGraph);
}

}  // namespace

void BeginStep(EditorState& ed) {
  UndoHistory& h = ed.History;
  if (h.Open) return;
  CopyPictures(ed, h.Before);
  h.BeforeGraph = ed.CurrentGraph;
  h.Open = true;
}

void EndStep(EditorState& ed) {
  UndoHistory& h = ed.History;
  if (!h.Open) return;
  h.Open = false;
  UndoStep step;
  step.Graph = h.BeforeGraph;
  for (int g = 0; g < GraphCount; ++g) {
    if (SameGraph(ed, h.Before, g)) continue;
    step.Numbers.push_back(std::uint8_t(g));
    AppendRecord(step.Before, h.Before, g);
    AppendRecord(step.After, ed, g);
  }
  if (step.Numbers.empty()) return;
  // A new step drops the undone steps after Done: with 5 steps and Done 3, steps 3 and 4 go.
  h.Steps.erase(h.Steps.begin() + std::ptrdiff_t(h.Done), h.Steps.end());
  h.Steps.push_back(std::move(step));
  // Past UndoSteps the oldest step falls off, and Done is then set to the new size.
  if (h.Steps.size() > UndoSteps) h.Steps.pop_front();
  h.Done = h.Steps.size();
}

bool Undo(EditorState& ed) {
  UndoHistory& h = ed.History;
  if (h.Done == 0) return false;
  // Done is decremented first: with Done 3, step 2's Before side comes back, and Redo later
  // reapplies that step's After side.
  const UndoStep& step = h.Steps[--h.Done];
  Restore(ed, step, step.Before);
  return true;
}

bool Redo(EditorState& ed) {
  UndoHistory& h = ed.History;
  if (h.Done == h.Steps.size()) return false;
  const UndoStep& step = h.Steps[h.Done++];
  Restore(ed, step, step.After);
  return true;
}

}  // namespace ostrovan::sprite
