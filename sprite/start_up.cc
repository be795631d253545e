#include "common/names.h"
#include "sprite/graph_file.h"
#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "sprite/text_lines.h"
#include "sprite/title.h"

namespace ostrovan::sprite {

void StartUpDialog(EditorState& ed, pc::Machine& m, std::string_view parameter) {
  ed.Showing = Shown::StartDialog;
  m.ClearText();
  WriteLine(m, "Quillet :");
  if (parameter.empty()) {
    // An empty name would name no file to load or save: ask again.
    do {
      m.WriteText("Enter File Name: ");
      ed.FileName = m.ReadLine(ShortString::Capacity);
      if (m.TakeClose()) BreakOnClose();
    } while (ed.FileName.Empty());
  } else {
    m.WriteText("Enter File Name: ");
    ed.FileName = parameter;
  }
  WriteLine(m);
  WriteLine(m, "You typed: " + ed.FileName.Str());
  if (FileExists(*ed.GraphDisk, ed.FileName)) {
    WriteLine(m, "File exists");
    LoadGraphFile(*ed.GraphDisk, ed, ed.FileName);
    UnpackGraph(ed, 0);
    ed.SavedPictures = ed.GraphStore;
  } else {
    WriteLine(m, "File not found");
    WriteLine(m, "New file:" + ed.FileName.Str());
  }
  WriteLine(m, "Press ENTER to start");
  m.ReadLine(ShortString::Capacity);
  // Nothing has been edited yet: a close here simply ends the run.
  if (m.TakeClose()) BreakOnClose();
}

void StartEditing(EditorState& ed, pc::Machine& m) {
  m.SetGraphicsMode();
  ed.CursorX = 0;
  ed.CursorY = 0;
  ed.CurrentGraph = 0;
  ed.Running = true;
  UpdateTitle(ed, m);
}

}  // namespace ostrovan::sprite
