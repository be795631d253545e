#include "web/screen_kind.h"

namespace ostrovan::web {
namespace {

ScreenKind g_screen = ScreenKind::Busy;

}  // namespace

void NoteScreen(ScreenKind kind) {
  g_screen = kind;
}

ScreenKind CurrentScreen() {
  return g_screen;
}

ScreenKind KindOfWait(bool for_line, bool graphics, bool graphics_seen, bool pointer_shown) {
  // Every line the editor reads ends with Enter: before the first picture it
  // starts the editing, after it it leaves help or a message.
  if (for_line) return graphics_seen ? ScreenKind::Continue : ScreenKind::Start;
  // A key in text mode is only ever asked for by the save question.
  if (!graphics) return ScreenKind::Question;
  // The grid shows the pointer to paint with; the pages of all graphs hide it.
  return pointer_shown ? ScreenKind::Editing : ScreenKind::Continue;
}

}  // namespace ostrovan::web
