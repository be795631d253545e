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
  const int stored = WhatASaveKeeps(RecordsOf(ed.PicturesAtSave)).Stored;
  for (int g = stored; g < GraphCount; ++g) ClearGraph(ed.SavedPictures, g);
  ed.ShowSaveNote = true;
}

std::string SaveNote(const EditorState& ed) {
  // What was saved, whether the save came from the store or the pictures.
  const graph_layout::SaveContents kept = WhatASaveKeeps(RecordsOf(ed.PicturesAtSave));
  std::string note = "saved " + Graphs(std::size_t(kept.Stored));
  if (kept.LeftOut.empty()) return note;
  return note + " - " + LeftOutNote(kept);
}

std::string LeftOutNote(const graph_layout::SaveContents& kept) {
  if (kept.LeftOut.empty()) return {};
  return (kept.LeftOut.size() == 1 ? "graph " : "graphs ") +
         graph_layout::ListGraphNumbers(kept.LeftOut) + " not saved: graph " +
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
