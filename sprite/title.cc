#include "sprite/title.h"

#include <vector>

#include "sprite/graph_store.h"

namespace ostrovan::sprite {
namespace {

// Graph numbers named in a save's note before the rest are only counted,
// so that the title stays readable.
constexpr std::size_t ListedGraphs = 4;

std::string Graphs(std::size_t n) { return std::to_string(n) + (n == 1 ? " graph" : " graphs"); }

}  // namespace

std::string ProgramName() { return "sprite" + std::to_string(GraphSize); }

bool PicturesSaved(const EditorState& ed) {
  for (int g = 0; g < GraphCount; ++g)
    for (int r = 0; r < GraphSize; ++r)
      for (int c = 0; c < RowBytes; ++c)
        if (PictureByte(ed, g, r, c) != StoreByte(ed.SavedPictures, g, r, c)) return false;
  return true;
}

std::string SaveNote(const EditorState& ed) {
  int saved = 0;
  while (saved < GraphCount && !GraphEmpty(ed, saved)) ++saved;
  std::vector<int> left_out;
  for (int g = saved + 1; g < GraphCount; ++g)
    if (!GraphEmpty(ed, g)) left_out.push_back(g);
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
  if (!PicturesSaved(ed)) {
    ed.ShowSaveNote = false;
    title += " - modified";
  } else if (ed.ShowSaveNote) {
    title += " - " + SaveNote(ed);
  }
  m.SetTitle(title);
}

}  // namespace ostrovan::sprite
