#include "sprite/title.h"

#include <vector>

#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

// Graph numbers named in a save's note before the rest are only counted,
// so that the title stays readable.
constexpr std::size_t ListedGraphs = 4;

std::string Graphs(std::size_t n) { return std::to_string(n) + (n == 1 ? " graph" : " graphs"); }

bool SamePictures(const EditorState& ed, const Store& pictures) {
  for (int g = 0; g < GraphCount; ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c)
        if (PictureByte(ed, g, r, c) != StoreByte(pictures, g, r, c)) return false;
  return true;
}

bool GraphEmpty(const Store& pictures, int g) {
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c)
      if (StoreByte(pictures, g, r, c) != 0) return false;
  return true;
}

void ClearGraph(Store& pictures, int g) {
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c) StoreByte(pictures, g, r, c) = 0;
}

}  // namespace

std::string ProgramName() { return "sprite" + std::to_string(GraphSize); }

bool PicturesSaved(const EditorState& ed) { return SamePictures(ed, ed.SavedPictures); }

void NoteSave(EditorState& ed) {
  CopyPictures(ed, ed.PicturesAtSave);
  ed.SavedPictures = ed.PicturesAtSave;
  int g = 0;
  while (g < GraphCount && !GraphEmpty(ed.SavedPictures, g)) ++g;
  for (; g < GraphCount; ++g) ClearGraph(ed.SavedPictures, g);
  ed.ShowSaveNote = true;
}

std::string SaveNote(const EditorState& ed) {
  int saved = 0;
  while (saved < GraphCount && !GraphEmpty(ed.PicturesAtSave, saved)) ++saved;
  std::vector<int> left_out;
  for (int g = saved + 1; g < GraphCount; ++g)
    if (!GraphEmpty(ed.PicturesAtSave, g)) left_out.push_back(g);
  std::string note = "saved " + Graphs(std::size_t(saved));
  if (left_out.empty()) return note;
  note += left_out.size() == 1 ? " - graph " : " - graphs ";
  for (std::size_t i = 0; i < left_out.size() && i < ListedGraphs; ++i)
    note += (i ? ", " : "") + std::to_string(left_out[i]);
  if (left_out.size() > ListedGraphs) note += " and " + std::to_string(left_out.size() - ListedGraphs) + " more";
  return note + " not saved: graph " + std::to_string(saved) + " is empty";
}

void UpdateTitle(EditorState& ed, pc::Machine& m) {
  std::string title = ProgramName() + " - " + ed.FileName.Str() + " - graph " + std::to_string(ed.CurrentGraph);
  // A save that the first empty graph cut short leaves the pictures
  // modified at once; its note still says why until they change.
  if (ed.ShowSaveNote && !SamePictures(ed, ed.PicturesAtSave)) ed.ShowSaveNote = false;
  if (!PicturesSaved(ed)) title += " - modified";
  if (ed.ShowSaveNote) title += " - " + SaveNote(ed);
  m.SetTitle(title);
}

}  // namespace ostrovan::sprite
