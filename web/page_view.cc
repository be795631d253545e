#include "web/page_view.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "pc/window/font.h"
#include "pc/window/text_render.h"
#include "sprite/saved_state.h"
#include "sprite/title.h"

namespace ostrovan::web {
namespace {

sprite::EditorState* g_editor = nullptr;
ViewMachine* g_machine = nullptr;
std::string g_status;

std::string g_rect;

// A rectangle as the page reads it, and whether it is text.
const char* Rect(int left, int top, int width, int height, bool text) {
  g_rect = "{\"left\":" + std::to_string(left) + ",\"top\":" + std::to_string(top) +
           ",\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
           ",\"text\":" + (text ? "true" : "false") + "}";
  return g_rect.c_str();
}

// The text shown on a phone is magnified to at least this much of the text
// screen, so that a short question is not blown up beyond reading, and the
// screens read at one size.
constexpr int LeastColumns = 40;
constexpr int LeastRows = 6;

}  // namespace

void WatchView(sprite::EditorState* ed, ViewMachine* machine) {
  g_editor = ed;
  g_machine = machine;
}

}  // namespace ostrovan::web

using namespace ostrovan;

extern "C" {

// The part of the window's picture the screen uses, in the text picture's
// pixels (the canvas's): on the text screen, its rows and columns in use
// with the cursor (at least LeastColumns x LeastRows, from the top-left
// corner, where the text begins); the whole picture in graphics. As JSON:
// {"left", "top", "width", "height", "text"}.
EMSCRIPTEN_KEEPALIVE const char* page_text_rect() {
  using pc::window::GlyphHeight;
  using pc::window::GlyphWidth;
  if (!web::g_machine || web::g_machine->Graphics())
    return web::Rect(0, 0, pc::window::TextPixelWidth, pc::window::TextPixelHeight, false);
  const pc::TextScreen& text = web::g_machine->Text();
  int rows = std::max(web::LeastRows, text.CursorRow() + 1);
  int columns = std::max(web::LeastColumns, text.CursorColumn() + 1);
  for (int row = 0; row < pc::TextScreen::Rows; ++row) {
    const int used = static_cast<int>(text.Line(row).size());
    if (used == 0) continue;
    rows = std::max(rows, row + 1);
    columns = std::max(columns, used + 1);
  }
  columns = std::min(columns, pc::TextScreen::Columns);
  return web::Rect(0, 0, columns * GlyphWidth, rows * GlyphHeight, true);
}

// Where the user is, for the page's status line: the file, its size, the
// graph (counted from 0, as the keys and the title count) of how many, saved
// or modified.
EMSCRIPTEN_KEEPALIVE const char* page_status_line() {
  std::string& out = web::g_status;
  out.clear();
  const sprite::EditorState* ed = web::g_editor;
  if (!ed) return out.c_str();
  out = ed->FileName.Str() + " (" + std::to_string(sprite::GraphSize) + "x" +
        std::to_string(sprite::GraphSize) + "), graph " + std::to_string(ed->CurrentGraph) +
        " of " + std::to_string(sprite::GraphCount) + ", " +
        (sprite::PicturesSaved(*ed) ? "saved" : "modified");
  return out.c_str();
}

}  // extern "C"
