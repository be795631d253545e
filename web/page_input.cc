// What the page hands the editor besides files: its on-screen keys, touch and
// pen strokes, and the question whether the editor has taken all of it.
// Called directly while the editor sleeps in its wait, as the page's other
// calls are.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>

#include "pc/window/pushed_input.h"
#include "web/page_keys.h"

extern "C" {

// Key `index` of the key table (page_facts) as the keyboard gives it to a
// DOS program; 1 when there is no such key.
EMSCRIPTEN_KEEPALIVE int page_press(int index) {
  const auto keys = ostrovan::web::PageKeys();
  if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return 1;
  ostrovan::pc::window::PushDosKey(keys[index].ascii, keys[index].scan);
  return 0;
}

// The pointer at canvas pixel (x, y) with the mouse driver's buttons (1
// left, 2 right), as a finger or a pen moves it.
EMSCRIPTEN_KEEPALIVE void page_pointer(int x, int y, int buttons) {
  ostrovan::pc::window::PushPointer(x, y, buttons);
}

// How many inputs wait in the queue for the editor to take them. With none
// left and the editor asleep in its wait, all it was handed has been acted
// on and drawn.
EMSCRIPTEN_KEEPALIVE int page_pending() {
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // extern "C"
