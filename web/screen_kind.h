// Which screen the editor shows while it waits, told from the machine calls
// it waits in, so that a page can offer the keys that screen takes.
#pragma once

namespace ostrovan::web {

enum class ScreenKind {
  Busy = 0,      // not waiting (starting, or ended)
  Start = 1,     // a line before the first picture: Enter starts
  Editing = 2,   // the grid with the pointer shown: the editing keys
  Question = 3,  // a key in text mode: Yes / No / Cancel
  Continue = 4,  // a line after editing began, or a page of all graphs
};

// What a machine waiting for input notes, and what the page reads.
void NoteScreen(ScreenKind kind);
ScreenKind CurrentScreen();

// The kind of a wait: for a line, or for a key or any input, in the mode
// the machine is in, with the pointer shown or not.
ScreenKind KindOfWait(bool for_line, bool graphics, bool graphics_seen, bool pointer_shown);

}  // namespace ostrovan::web
