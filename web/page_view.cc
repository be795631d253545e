#include "web/page_view.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "pc/window/font.h"
#include "pc/window/text_render.h"
#include "pc/window/view.h"
#include "sprite/graph_file.h"
#include "sprite/grid_geometry.h"
#include "sprite/saved_state.h"
#include "sprite/title.h"

namespace ostrovan::web {
namespace {

sprite::EditorState* g_editor = nullptr;
ViewMachine* g_machine = nullptr;
std::string g_status;

// A rectangle of canvas pixels, as the page reads it: x, y, width, height,
// then what each export says it adds.
int g_rect[5];

int* Rect(int x, int y, int width, int height, int extra = 0) {
  g_rect[0] = x;
  g_rect[1] = y;
  g_rect[2] = width;
  g_rect[3] = height;
  g_rect[4] = extra;
  return g_rect;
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

// The edit grid on the canvas: x, y, width, height in canvas pixels, with
// the cells' own lines and columns on the right and at the bottom; then
// the width of one cell.
EMSCRIPTEN_KEEPALIVE int* page_grid_rect() {
  const pc::window::View view = pc::window::FitView(pc::window::TextPixelWidth, pc::window::TextPixelHeight,
                                                    pc::ScreenWidth, pc::ScreenHeight);
  const int across = sprite::CellPixels * sprite::GraphSize + 1;
  return web::Rect(view.x + sprite::GridLeft * view.scale, view.y + sprite::GridTop * view.scale,
                   across * view.scale, across * view.scale, sprite::CellPixels * view.scale);
}

// The part of the canvas the screen uses: on the text screen, its rows and
// columns in use with the cursor (at least LeastColumns x LeastRows, from
// the top-left corner, where the text begins); the whole canvas in
// graphics. Then 1 for the text screen, 0 for graphics.
EMSCRIPTEN_KEEPALIVE int* page_text_rect() {
  using pc::window::GlyphHeight;
  using pc::window::GlyphWidth;
  if (!web::g_machine || web::g_machine->Graphics())
    return web::Rect(0, 0, pc::window::TextPixelWidth, pc::window::TextPixelHeight, 0);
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
  return web::Rect(0, 0, columns * GlyphWidth, rows * GlyphHeight, 1);
}

// Where the user is, for the page's status line: the file, its size, the
// graph (counted from 0, as the keys and the title count), saved or
// modified; after a newline what the last save left out, empty when it
// left nothing out.
EMSCRIPTEN_KEEPALIVE const char* page_status() {
  std::string& out = web::g_status;
  out.clear();
  const sprite::EditorState* ed = web::g_editor;
  if (!ed) return out.c_str();
  out = ed->FileName.Str() + " (" + std::to_string(sprite::GraphSize) + "x" + std::to_string(sprite::GraphSize) +
        "), graph " + std::to_string(ed->CurrentGraph) + " of " + std::to_string(sprite::GraphCount) + ", " +
        (sprite::PicturesSaved(*ed) ? "saved" : "modified") + "\n";
  if (ed->ShowSaveNote)
    out += sprite::LeftOutNote(sprite::WhatASaveKeeps(sprite::RecordsOf(ed->PicturesAtSave)));
  return out.c_str();
}

// Gives the work a new file name, as a Save as… does: the editor's own
// saves, the title and the status then name it. 0, or 1 when the name does
// not fit a file name.
EMSCRIPTEN_KEEPALIVE int page_rename(const char* name) {
  sprite::EditorState* ed = web::g_editor;
  const std::string_view to(name);
  if (!ed || to.empty() || to.size() > ShortString::Capacity) return 1;
  ed->FileName = to;
  if (ed->Running && web::g_machine) sprite::UpdateTitle(*ed, *web::g_machine);
  return 0;
}

}  // extern "C"
