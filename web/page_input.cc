// What the page hands the editor besides files: its on-screen keys, touch and
// pen strokes, and the question of which keys the screen takes now. Called
// directly while the editor sleeps in its wait, as the page's other calls are.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>

#include "pc/window/pushed_input.h"
#include "web/screen_kind.h"

extern "C" {

// One key as the keyboard gives it to a DOS program: `ascii`, or 0 and the
// extended key's `scan` code.
EMSCRIPTEN_KEEPALIVE void page_press_key(int ascii, int scan) {
  ostrovan::pc::window::PushDosKey(static_cast<std::uint8_t>(ascii),
                                   static_cast<std::uint8_t>(scan));
}

// The pointer at canvas pixel (x, y) with the mouse driver's buttons (1
// left, 2 right), as a finger or a pen moves it.
EMSCRIPTEN_KEEPALIVE void page_pointer(int x, int y, int buttons) {
  ostrovan::pc::window::PushPointer(x, y, buttons);
}

// Which keys the screen takes: see ScreenKind.
EMSCRIPTEN_KEEPALIVE int page_screen_kind() {
  return static_cast<int>(ostrovan::web::CurrentScreen());
}

// How many inputs wait in the queue for the editor to take them. With none
// left and the editor asleep in its wait (the module's wakeEditor set), all
// it was handed has been acted on and drawn.
EMSCRIPTEN_KEEPALIVE int page_pending() {
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // extern "C"
