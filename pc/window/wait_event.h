// Sleeping until the window has an event: SDL's own wait on a desktop; in the
// browser, a wait that gives the page back between looks.
#pragma once

#include <SDL.h>

namespace ostrovan::pc::window {

// Takes the next event into `event` and answers true, or answers false when
// `timeout_ms` pass first; a negative timeout waits for ever.
bool WaitEvent(SDL_Event& event, int timeout_ms);

}  // namespace ostrovan::pc::window
