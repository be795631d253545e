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
  EndSaveNoteOnChange(ed);
  if (!PicturesSaved(ed)) title += " - modified";
  if (ed.ShowSaveNote) title += " - " + SaveNote(ed);
  m.SetTitle(title);
}

}  // namespace ostrovan::sprite
