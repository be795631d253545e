/*
 * Shows the editor's key list in text mode, with the mouse position and buttons as the editor
 * state last stored them, waits for a line to be entered and then switches back to graphics mode.
 */
#include <string>

#include "sprite/main_loop.h"
#include "sprite/text_lines.h"

namespace ostrovan::sprite {

void HelpScreen(EditorState& ed, pc::Machine& m) {
  ed.Showing = Shown::Help;
  m.SetTextMode();
  m.ClearText();
  WriteLine(m, "S Save");
  WriteLine(m, "R Rotate");
  WriteLine(m, "L Mirror Vertical");
  WriteLine(m, "M Mirror Horizontal");
  WriteLine(m, "0 Start");
  WriteLine(m, "+ / - Change Graph No");
  WriteLine(m, "Copy Paste Delete Inser");
  WriteLine(m, "SPACE Put on, W put Off");
  WriteLine(m, "Horizontal, Vertical xor line.");
  WriteLine(m, "F1 Help, F2 all graphs");
  // The mouse values are read from the editor state, not from the driver, so they show the last
  // reading taken.
  WriteLine(m, "Mouse : " + std::to_string(ed.MouseX) + " " + std::to_string(ed.MouseY) + " " +
                   std::to_string(ed.MouseButtons));
  WriteLine(m, "Press RETURN to continue");
  // Closing the window ends the line; the editing loop then takes the close.
  m.ReadLine(ShortString::Capacity);
  m.SetGraphicsMode();
}

}  // namespace ostrovan::sprite
