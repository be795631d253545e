/*
 * Builds the window title from the program name, the file name, the current graph, a modified mark
 * and the last save's note. The note names the graphs with pictures that lie past the first empty
 * one.
 */
#include "sprite/title.h"

#include "sprite/graph_file.h"

namespace ostrovan::sprite {
namespace {

std::string Graphs(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " graph" : " graphs");
}

}  // namespace

std::string ProgramName() {
  return "sprite" + std::to_string(GraphSize);
}

std::string SaveNote(const EditorState& ed) {
  // What was saved, whether the save came from the store or the pictures.
  const graph_layout::SaveContents kept = WhatASaveKeeps(RecordsOf(ed.PicturesAtSave));
  std::string note = "saved " + Graphs(std::size_t(kept.Stored));
  // When nothing was left out, the note is only the count, such as "saved 12 graphs".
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
  // The note is checked before the title is built, so the first title after an edit already drops
  // it.
  EndSaveNoteOnChange(ed);
  if (!PicturesSaved(ed)) title += " - modified";
  if (ed.ShowSaveNote) title += " - " + SaveNote(ed);
  m.SetTitle(title);
}

}  // namespace ostrovan::sprite
