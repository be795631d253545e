/*
 * Keeps two copies of the pictures. PicturesAtSave holds them as the last save was given them.
 * SavedPictures holds what the file keeps of them, with the graphs past the first empty one
 * cleared. PicturesSaved compares the live pictures with SavedPictures, while the save note lasts
 * only as long as they equal PicturesAtSave.
 */
#include "sprite/saved_state.h"

#include "sprite/graph_file.h"
#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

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

bool PicturesSaved(const EditorState& ed) {
  return SamePictures(ed, ed.SavedPictures);
}

void NoteSave(EditorState& ed) {
  CopyPictures(ed, ed.PicturesAtSave);
  NoteSaveAtSave(ed);
}

void NoteSaveOf(EditorState& ed, const Store& pictures) {
  ed.PicturesAtSave = pictures;
  NoteSaveAtSave(ed);
}

void NoteSaveAtSave(EditorState& ed) {
  ed.SavedPictures = ed.PicturesAtSave;
  const int stored = WhatASaveKeeps(RecordsOf(ed.PicturesAtSave)).Stored;
  // The file stops at the first empty graph, so its record clears the rest; for example, Stored 5
  // clears graphs 5 onward.
  for (int g = stored; g < GraphCount; ++g) ClearGraph(ed.SavedPictures, g);
  ed.ShowSaveNote = true;
  ++ed.Changes;
}

void EndSaveNoteOnChange(EditorState& ed) {
  if (ed.ShowSaveNote && !SamePictures(ed, ed.PicturesAtSave)) ed.ShowSaveNote = false;
}

}  // namespace ostrovan::sprite
