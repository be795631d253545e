#include <string>

#include "common/dos_error.h"
#include "sprite/graph_file.h"
#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "sprite/text_lines.h"

namespace ostrovan::sprite {

bool SaveGraphs(EditorState& ed, pc::Machine& m) {
  int error = SaveGraphFile(*ed.GraphDisk, ed, ed.FileName);
  if (error == 0) return true;
  // The old file is still there and every edit is still in memory: say what
  // went wrong and let the user go on rather than end the program.
  m.SetTextMode();
  WriteLine(m, "Runtime error " + std::to_string(error) + ": " + std::string(DescribeError(error)) +
                   " " + ed.FileName.Str());
  WriteLine(m, "Press ENTER to continue");
  m.ReadLine(ShortString::kCapacity);
  return false;
}

void LeaveEditing(EditorState& ed) {
  PackGraph(ed, ed.CurrentGraph);
  UnpackGraph(ed, 0);
}

bool SavePrompt(EditorState& ed, pc::Machine& m) {
  for (;;) {
    m.SetTextMode();
    WriteLine(m, "Save ? (Yes / No / Cancel)");
    do {
      ed.Key = UpCase(m.ReadKey());
    } while (ed.Key != 'Y' && ed.Key != 'N' && ed.Key != 'C');
    if (ed.Key == 'N') return true;
    if (ed.Key == 'C') return false;
    if (SaveGraphs(ed, m)) return true;
  }
}

}  // namespace ostrovan::sprite
