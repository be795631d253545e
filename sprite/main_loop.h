// The editor's program flow: start-up dialog, editing loop, help screen,
// all-graphs view and the save prompt, on the machine the editor runs on.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/ascii.h"
#include "pc/machine.h"
#include "sprite/editor_state.h"

namespace ostrovan::sprite {

// The whole run from the start-up dialog to the exit status, with the graph
// file on `disk`. `parameter` is the first command-line parameter, empty when
// none was given.
int RunEditor(EditorState& ed, pc::Machine& m, Disk& disk, std::string_view parameter);

// Asks for the file name (unless given), loads the file when it exists and
// waits for Enter.
void StartUpDialog(EditorState& ed, pc::Machine& m, std::string_view parameter);
// Graphics mode, cursor home, graph 0; where Cancel at the save prompt returns.
void StartEditing(EditorState& ed, pc::Machine& m);
// Redraws, paints with the mouse until a key comes, acts on it; until Esc.
void EditingLoop(EditorState& ed, pc::Machine& m);
// Paints and erases cells under the pointer until a key is waiting.
void PollMouse(EditorState& ed, pc::Machine& m);
// Acts on ed.Key by the key table; an extended key reads its second code.
void ActOnKey(EditorState& ed, pc::Machine& m);
void ActOnExtendedKey(EditorState& ed, pc::Machine& m);
void HelpScreen(EditorState& ed, pc::Machine& m);
// Every graph at actual size, page by page, a key to turn each page. False
// when the user asked to close the window instead of turning a page.
bool ShowAllGraphs(EditorState& ed, pc::Machine& m);
// Writes the graph file, the first time in a session after keeping the
// file's previous bytes as NAME.bak. A failure is shown in text mode until
// Enter and leaves everything in memory as it was; the caller puts its own
// screen back.
bool SaveGraphs(EditorState& ed, pc::Machine& m);
// Stores the current graph and shows graph 0 in the grid, as leaving does;
// a stroke under way ends as a step.
void LeaveEditing(EditorState& ed);
// "Save ? (Yes / No / Cancel)"; false on Cancel, true when the run ends.
// A save that leaves out graphs holding pictures does not end the run.
bool SavePrompt(EditorState& ed, pc::Machine& m);
// After a save at the question: true when the file holds every picture;
// otherwise says which graphs it left out, waits for Enter and is false, so
// that editing goes on.
bool SaveKeptAll(EditorState& ed, pc::Machine& m);

// Waits until a key is waiting; false, taking it, when the user asks to
// close the window first.
bool WaitForKey(pc::Machine& m);
// Closing the window where nothing else is asked for ends the run as
// Ctrl-Break does.
[[noreturn]] void BreakOnClose();

// a-z become A-Z; every other character stays.
inline std::uint8_t UpCase(std::uint8_t c) {
  return std::uint8_t(FoldToUpper(char(c)));
}

}  // namespace ostrovan::sprite
