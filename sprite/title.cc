#include "sprite/title.h"

#include "sprite/graph_file.h"
#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

std::string Graphs(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " graph" : " graphs");
}

bool SamePictures(const EditorState& ed, const Store& pictures) {
  for (int g = 0; g < GraphCount; ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c)
        if (PictureByte(ed, g, r, c) != StoreByte(pictures, g, r, c)) return false;
  return true;
}

void ClearGraph(Store& pictures, int g) {
  for (int r = 0; r < GraphSize; ++r)
    for (int c = 0; c < RowBytes; ++c) StoreByte(pictures, g, r, c) = 0;
}

}  // namespace

std::string ProgramName() {
  return "sprite" + std::to_string(GraphSize);
}

bool PicturesSaved(const EditorState& ed) {
  return SamePictures(ed, ed.SavedPictures);
}

void NoteSave(EditorState& ed) {
  CopyPictures(ed, ed.PicturesAtSave);
  ed.SavedPictures = ed.PicturesAtSave;
  for (int g = WhatASaveKeeps(ed).Stored; g < GraphCount; ++g) ClearGraph(ed.SavedPictures, g);
  ed.ShowSaveNote = true;
}

std::string SaveNote(const EditorState& ed) {
  const graph_layout::SaveContents kept = WhatASaveKeeps(ed);
  std::string note = "saved " + Graphs(std::size_t(kept.Stored));
  if (kept.LeftOut.empty()) return note;
  note += kept.LeftOut.size() == 1 ? " - graph " : " - graphs ";
  return note + graph_layout::ListGraphNumbers(kept.LeftOut) + " not saved: graph " +
         std::to_string(kept.Stored) + " is empty";
}

void UpdateTitle(EditorState& ed, pc::Machine& m) {
  std::string title =
      ProgramName() + " - " + ed.FileName.Str() + " - graph " + std::to_string(ed.CurrentGraph);
  // A save that the first empty graph cut short leaves the pictures
  // modified at once; its note still says why until they change.
  if (ed.ShowSaveNote && !SamePictures(ed, ed.PicturesAtSave)) ed.ShowSaveNote = false;
  if (!PicturesSaved(ed)) title += " - modified";
  if (ed.ShowSaveNote) title += " - " + SaveNote(ed);
  m.SetTitle(title);
}

}  // namespace ostrovan::sprite
