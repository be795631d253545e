// What the window does the same way on every host: starting SDL's video,
// where a picture lies in the window, the pointer and the title. Opening the
// window and drawing in it are each host's own (sdl_display_renderer.cc on
// the desktop, sdl_display_canvas.cc in the browser).
#include "pc/window/sdl_display.h"

#include <string>

namespace ostrovan::pc::window {

bool SdlDisplay::StartVideo(std::string& error) {
  // The program's own Ctrl-Break handling stays in charge of SIGINT, and a
  // closed window is a key for the program, not a quit of the whole library.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Only video: a joystick or sensor subsystem would make waiting for
  // events poll.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    SDL_Quit();
    return false;
  }
  // With no display to show on, SDL falls back to a window nobody can see,
  // and the program would wait for keys that can never come. That fallback
  // is only taken when it was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    error = "no display to show a window on";
    SDL_Quit();
    return false;
  }
  return true;
}

View SdlDisplay::ViewOf(int width, int height) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return FitView(w, h, width, height);
}

bool SdlDisplay::PointerPosition(int& x, int& y) const {
  if (SDL_GetMouseFocus() != window_) return false;
  SDL_GetMouseState(&x, &y);
  return true;
}

void SdlDisplay::ShowPointer(bool shown) {
  if (shown == (pointer_shown_ == 1)) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  pointer_shown_ = shown ? 1 : 0;
}

void SdlDisplay::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace ostrovan::pc::window
