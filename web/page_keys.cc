/*
 * Holds, in one constant table, every key the page may show, each tied to the screens where the
 * editor takes it, and turns that table and the editor's picture and grid sizes into the JSON the
 * page asks for once. The table's positions are the indices page_press receives, so PageKeys and
 * FactsJson must list the same keys in the same order.
 */
#include "web/page_keys.h"

#include <array>

#include "pc/dos_keys.h"
#include "pc/machine.h"
#include "sprite/grid_geometry.h"
#include "web/page_status.h"

namespace ostrovan::web {
namespace {

namespace key = pc::key;
namespace scan = pc::scan;
using sprite::Shown;

// Bit masks of single screens, combined with | when a key works on several.
constexpr unsigned Start = ScreenBit(Shown::StartDialog);
constexpr unsigned Editing = ScreenBit(Shown::Editing);
constexpr unsigned Question = ScreenBit(Shown::SaveQuestion);
// Screens that wait for Enter (a line) or any key (a page of all graphs).
constexpr unsigned Onward =
    ScreenBit(Shown::Help) | ScreenBit(Shown::AllGraphs) | ScreenBit(Shown::Message);

// A plain character key: ascii is the character and scan stays 0; it works only while editing
// unless `screens` says otherwise.
constexpr PageKey Char(const char* label, const char* name, const char* k, char c, int group,
                       unsigned screens = Editing) {
  return {label, name, k, std::uint8_t(c), 0, screens, group};
}
// An extended key: ascii is key::Extended and the scan code tells the editor which key; always for
// the editing screen.
constexpr PageKey Ext(const char* label, const char* name, const char* k, std::uint8_t code,
                      int group) {
  return {label, name, k, key::Extended, code, Editing, group};
}

// The order here is the order the page shows the keys and the index page_press takes. A key letter
// may repeat if the screens differ: C copies while editing but cancels at the save question, and
// Enter starts on the start dialog but continues on the Onward screens.
constexpr std::array Keys = {
    PageKey{"Start", "Start editing", "Enter", key::Enter, 0, Start, 0},
    PageKey{"↶ Undo", "Undo", "U", 'U', 0, Editing, 1},
    PageKey{"↷ Redo", "Redo", "Ctrl+Y", key::CtrlY, 0, Editing, 1},
    Char("− Graph", "Previous graph", "−", '-', 2),
    Char("+ Graph", "Next graph", "+", '+', 2),
    Char("First", "First graph", "0", '0', 2),
    Ext("↑", "Cursor up", "Up arrow", scan::Up, 3),
    Ext("←", "Cursor left", "Left arrow", scan::Left, 3),
    Ext("↓", "Cursor down", "Down arrow", scan::Down, 3),
    Ext("→", "Cursor right", "Right arrow", scan::Right, 3),
    Char("■ Set", "Set cell", "Space", ' ', 3),
    Char("□ Clear", "Clear cell", "W", 'W', 3),
    Char("Copy", "Copy graph", "C", 'C', 4),
    Char("Paste", "Paste graph", "P", 'P', 4),
    Char("Delete", "Delete graph", "D", 'D', 4),
    Char("Insert", "Insert graph", "I", 'I', 4),
    Char("⟳ Rotate", "Rotate", "R", 'R', 5),
    Char("⇔ Mirror", "Mirror left to right", "M", 'M', 5),
    Char("⇕ Mirror", "Mirror top to bottom", "L", 'L', 5),
    Char("Xor row", "Xor row", "H", 'H', 5),
    Char("Xor column", "Xor column", "V", 'V', 5),
    Char("⇧ Shift", "Shift up", "8", '8', 6),
    Char("⇦ Shift", "Shift left", "4", '4', 6),
    Char("⇩ Shift", "Shift down", "2", '2', 6),
    Char("⇨ Shift", "Shift right", "6", '6', 6),
    Char("Save", "Save", "S", 'S', 7),
    Ext("Help", "Help", "F1", scan::F1, 7),
    Ext("All", "All graphs", "F2", scan::F2, 7),
    PageKey{"End", "End editing", "Esc", key::Esc, 0, Editing, 7},
    Char("Yes", "Yes, save", "Y", 'Y', 8, Question),
    Char("No", "No, do not save", "N", 'N', 8, Question),
    Char("Cancel", "Cancel, go on editing", "C", 'C', 8, Question),
    PageKey{"Continue", "Continue", "Enter", key::Enter, 0, Onward, 9},
};

// Fixes the order screen names appear in ScreensJson; a bit for a screen not listed here is left
// out.
constexpr std::array Screens = {Shown::StartDialog, Shown::Editing,      Shown::Help,
                                Shown::AllGraphs,   Shown::SaveQuestion, Shown::Message};

// Adds a comma only once the array holds more than the opening bracket. Onward, for example, gives
// three names in the order Help, AllGraphs, Message, and 0 gives [].
std::string ScreensJson(unsigned bits) {
  std::string out = "[";
  for (Shown screen : Screens) {
    if (!(bits & ScreenBit(screen))) continue;
    if (out.size() > 1) out += ',';
    out += JsonString(ScreenName(screen, false));
  }
  return out + "]";
}

std::string Rectangle(int left, int top, int width, int height) {
  return "{\"left\":" + std::to_string(left) + ",\"top\":" + std::to_string(top) +
         ",\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) + "}";
}

}  // namespace

// The same table FactsJson describes, so a page index selects the key it was shown.
std::span<const PageKey> PageKeys() {
  return Keys;
}

// The JSON gives each key's label, name, key and screens but leaves out ascii and scan, so the
// page sends back only an index.
std::string FactsJson() {
  std::string keys = "[";
  for (const PageKey& k : Keys) {
    if (keys.size() > 1) keys += ',';
    keys += "{\"label\":" + JsonString(k.label) + ",\"name\":" + JsonString(k.name) +
            ",\"key\":" + JsonString(k.key) + ",\"screens\":" + ScreensJson(k.screens) +
            ",\"group\":" + std::to_string(k.group) + "}";
  }
  keys += "]";
  // Each cell a 5x5 box that its neighbours overlap: 4N pixels and one more.
  const int grid = sprite::CellPixels * sprite::GraphSize + 1;
  // The grid is square. For example, with CellPixels 4 and GraphSize 32 it is 129 pixels on each
  // side.
  return "{\"size\":" + std::to_string(sprite::GraphSize) + ",\"keys\":" + keys +
         ",\"screen\":{\"width\":" + std::to_string(pc::ScreenWidth) +
         ",\"height\":" + std::to_string(pc::ScreenHeight) +
         "},\"grid\":" + Rectangle(sprite::GridLeft, sprite::GridTop, grid, grid) + "}";
}

}  // namespace ostrovan::web
