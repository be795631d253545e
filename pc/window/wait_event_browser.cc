// SDL's wait in the browser looks for an event every millisecond, which keeps
// a few percent of a core busy while the editor only waits for a key. Here
// the page sleeps a frame's time between looks instead: a key is taken at
// most one frame later, and a waiting page costs next to nothing.
#include <emscripten.h>

#include "pc/window/wait_event.h"

namespace ostrovan::pc::window {
namespace {

constexpr int LookEveryMs = 16;

}  // namespace

bool WaitEvent(SDL_Event& event, int timeout_ms) {
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    if (SDL_PollEvent(&event)) return true;
    int left = LookEveryMs;
    if (timeout_ms >= 0) {
      const int passed = static_cast<int>(SDL_GetTicks() - start);
      if (passed >= timeout_ms) return false;
      if (timeout_ms - passed < left) left = timeout_ms - passed;
    }
    emscripten_sleep(left);
  }
}

}  // namespace ostrovan::pc::window
