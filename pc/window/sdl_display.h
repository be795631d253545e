// The window itself: an SDL2 window, with its keys and mouse. A screen of
// palette indexes (320x200 graphics or the 640x400 text picture) goes
// through the palette and is scaled by a whole factor with nearest-neighbour
// filtering and letterboxed in the window (view.h says where). On the
// desktop SDL's renderer draws it from one streaming texture; in the browser
// the window is the page's canvas at 640x400, drawn into directly, and the
// page scales the canvas.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pc/window/view.h"

namespace ostrovan::pc::window {

class SdlDisplay {
 public:
  // Starts SDL's video subsystem and opens the window. Null, with the reason
  // in `error`, when that fails.
  static std::unique_ptr<SdlDisplay> Open(std::string_view title, std::string& error);
  ~SdlDisplay();
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // Shows `width` x `height` palette indexes (at most 640x400), and the
  // mouse pointer over them when `pointer` is set. The pointer is the
  // system's own, so it never touches the picture.
  void Present(const std::uint8_t* pixels, int width, int height, bool pointer);

  // Where a `width` x `height` picture lies in the window as it is now, in
  // the window's coordinates (those of mouse events).
  View ViewOf(int width, int height) const;
  // Where the pointer is now in window coordinates; false when it is not
  // over the window.
  bool PointerPosition(int& x, int& y) const;
  void SetTitle(const std::string& title);

 private:
  SdlDisplay() = default;
  // Starts SDL's video subsystem; false, with the reason in `error`, when
  // there is no display to show a window on.
  static bool StartVideo(std::string& error);
  // The system's pointer over the window, shown or hidden; SDL is only
  // asked when that changes.
  void ShowPointer(bool shown);

  // What each host draws with: SDL's renderer and texture on the desktop
  // (sdl_display_renderer.cc), the canvas as last drawn in the browser
  // (sdl_display_canvas.cc).
  struct Drawing;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Drawing> drawing_;
  std::array<std::uint32_t, 256> colours_{};  // the palette as the picture's pixels
  int pointer_shown_ = -1;                    // as last set with SDL_ShowCursor; -1 not yet
};

}  // namespace ostrovan::pc::window
