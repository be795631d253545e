/*
 * Waits through SDL's timed wait, which returns 1 when an event was taken.
 */
#include "pc/window/wait_event.h"

namespace ostrovan::pc::window {

bool WaitEvent(SDL_Event& event, int timeout_ms) {
  return SDL_WaitEventTimeout(&event, timeout_ms) == 1;
}

}  // namespace ostrovan::pc::window
