#include <string>

#include "common/backup_file.h"
#include "common/dos_error.h"
#include "sprite/graph_file.h"
#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "sprite/saved_state.h"
#include "sprite/text_lines.h"
#include "sprite/title.h"
#include "sprite/undo.h"

namespace ostrovan::sprite {
namespace {

// Before the first save of a session replaces a file, its previous bytes
// go to NAME.bak: a graph file has no signature, so a file opened by mistake
// would be lost otherwise. 0, or the error of the backup, whose name
// `failed` then holds.
int KeepBackupOnce(EditorState& ed, std::string& failed) {
  if (ed.BackupKept) return 0;
  failed = ed.FileName.Str() + ".bak";
  int error = KeepBackup(*ed.GraphDisk, ed.FileName, failed);
  ed.BackupKept = error == 0;
  return error;
}

}  // namespace

bool SaveGraphs(EditorState& ed, pc::Machine& m) {
  std::string failed;
  int error = KeepBackupOnce(ed, failed);
  if (error == 0) {
    failed = ed.FileName.Str();
    error = SaveGraphFile(*ed.GraphDisk, ed, ed.FileName);
  }
  if (error == 0) {
    NoteSave(ed);
    UpdateTitle(ed, m);
    return true;
  }
  // The old file is still there and every edit is still in memory: say what
  // went wrong and let the user go on rather than end the program.
  ed.Showing = Shown::Message;
  m.SetTextMode();
  WriteLine(m, "Runtime error " + std::to_string(error) + ": " + std::string(DescribeError(error)) +
                   " " + failed);
  WriteLine(m, "Press ENTER to continue");
  // Closing the window here ends the message; the close then counts where
  // the caller goes back to.
  m.ReadLine(ShortString::Capacity);
  return false;
}

void LeaveEditing(EditorState& ed) {
  PackGraph(ed, ed.CurrentGraph);
  UnpackGraph(ed, 0);
  // The grid stands for graph 0 now (editing starts there again), which is
  // what the title and a save's record of the pictures rely on.
  ed.CurrentGraph = 0;
  ++ed.Changes;
  // Cancel at the save prompt goes back to editing, where the steps so far
  // can still be undone; the history goes only with the program.
  EndStep(ed);
}

bool SavePrompt(EditorState& ed, pc::Machine& m) {
  for (;;) {
    ed.Showing = Shown::SaveQuestion;
    m.SetTextMode();
    WriteLine(m, "Save ? (Yes / No / Cancel)");
    do {
      // The question is the user's way out; a close does not answer it.
      if (!WaitForKey(m)) BreakOnClose();
      ed.Key = UpCase(m.ReadKey());
    } while (ed.Key != 'Y' && ed.Key != 'N' && ed.Key != 'C');
    if (ed.Key == 'N') return true;
    if (ed.Key == 'C') return false;
    if (SaveGraphs(ed, m)) return SaveKeptAll(ed, m);
    // A close that ended the failure's message was answered by it: ask again.
    m.TakeClose();
  }
}

bool SaveKeptAll(EditorState& ed, pc::Machine& m) {
  const std::string left_out = LeftOutNote(WhatASaveKeeps(RecordsOf(ed.PicturesAtSave)));
  if (left_out.empty()) return true;
  // The file stops at the first empty graph; ending now would lose the
  // pictures behind it. Say which, as the title does, and go on editing.
  ed.Showing = Shown::Message;
  m.SetTextMode();
  WriteLine(m, left_out);
  WriteLine(m, "Press ENTER to continue");
  m.ReadLine(ShortString::Capacity);
  // A close that ended the message was answered by it: editing goes on.
  m.TakeClose();
  return false;
}

}  // namespace ostrovan::sprite
