// SDL's own wait in the browser looks for an event every millisecond, which
// keeps a few percent of a core busy while the editor only waits for a key.
// Here the editor sleeps until the page sees input, and SDL, whose handlers
// run as the browser hands the input over, has the event queued by the time
// the sleeper wakes.
#include <emscripten.h>

#include "common/dos_error.h"
#include "pc/window/wait_event.h"

namespace ostrovan::pc::window {
namespace {

// Sleeps until the page has input or `timeout_ms` pass; 1 when the page has
// asked the run to end (Module.endRun), as it does before it starts the
// editor again on another file. A negative timeout
// still wakes every few seconds, for an event that came another way (the
// pointer leaving the canvas, say); more often would cost more than the
// waiting itself, since each wake-up unwinds and rewinds the editor's stack.
// The script is JavaScript, which the C++ layout would break.
// clang-format off
EM_ASYNC_JS(int, SleepUntilInput, (int timeout_ms), {
  // The page's input wakes whichever sleep is current. The listeners stay for
  // the module's life (the page takes them away with the module, through
  // Module.dropListeners): adding and taking away fifteen of them at every
  // sleep cost more than the sleeping, twice a second while the cursor blinks.
  if (!Module['dropListeners']) {
    const kinds = ['keydown', 'keyup', 'keypress', 'mousedown', 'mouseup', 'mousemove', 'wheel',
                   'pointerdown', 'pointerup', 'pointermove', 'pointercancel', 'touchstart', 'touchend',
                   'focus', 'blur', 'resize', 'visibilitychange'];
    const wakeCurrent = () => { if (Module['wakeEditor']) Module['wakeEditor'](); };
    kinds.forEach((kind) => window.addEventListener(kind, wakeCurrent, true));
    Module['dropListeners'] = () => kinds.forEach((kind) => window.removeEventListener(kind, wakeCurrent, true));
  }
  if (Module['endRun']) return 1;
  await new Promise((resolve) => {
    let timer = null;
    let woken = false;
    // Once only, and never the waker of a later sleep: one input can wake
    // this sleep twice (the listener and the page's own call), and the
    // editor may already sleep again when the second wake comes.
    const done = () => {
      if (woken) return;
      woken = true;
      if (Module['wakeEditor'] === wake) Module['wakeEditor'] = null;
      if (Module['wakeEditorNow'] === done) Module['wakeEditorNow'] = null;
      clearTimeout(timer);
      resolve();
    };
    const wake = () => setTimeout(done, 0);
    // The page wakes the editor itself after handing it input of its own; a
    // task later, as for the browser's own events, so that whatever SDL
    // queues for the same gesture (a finger's own events) is there too. A
    // key of the page's own comes with a click, when the gesture's events
    // are all in: that one wakes the editor as soon as the page is done.
    Module['wakeEditor'] = wake;
    Module['wakeEditorNow'] = done;
    // A test sets ostrovanLookAroundMs to a long time, to show that the
    // page's input alone wakes the editor.
    const lookAround = globalThis['ostrovanLookAroundMs'] || 5000;
    timer = setTimeout(done, timeout_ms >= 0 ? timeout_ms : lookAround);
  });
  return Module['endRun'] ? 1 : 0;
});
// clang-format on

}  // namespace

bool WaitEvent(SDL_Event& event, int timeout_ms) {
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    if (SDL_PollEvent(&event)) return true;
    int left = -1;
    if (timeout_ms >= 0) {
      const int passed = static_cast<int>(SDL_GetTicks() - start);
      if (passed >= timeout_ms) return false;
      left = timeout_ms - passed;
    }
    // The run ends as a run-time stop does: every file it holds is closed
    // and the window with SDL's listeners goes.
    if (SleepUntilInput(left)) throw ProgramStop{0};
  }
}

}  // namespace ostrovan::pc::window
