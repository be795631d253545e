// The window itself: an SDL2 window and renderer with one streaming texture.
// A screen of palette indexes (320x200 graphics or the 640x400 text picture)
// goes through the palette into the texture, which is scaled by a whole
// factor with nearest-neighbour filtering and letterboxed in the window.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ostrovan::pc::window {

// The window opens at this multiple of 320x200.
inline constexpr int kDefaultScale = 3;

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

  // The size of the picture last shown, in its own pixels: what mouse event
  // positions are measured in.
  int LogicalWidth() const { return logical_width_; }
  int LogicalHeight() const { return logical_height_; }
  // Makes the next picture `width` x `height`, so that mouse events read
  // from now on are measured in it.
  void SetLogicalSize(int width, int height);
  // Where the pointer is now in logical pixels; false when it is not over
  // the window.
  bool PointerPosition(int& x, int& y) const;

 private:
  SdlDisplay() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::array<std::uint32_t, 256> colours_{};  // the palette as texture pixels
  int logical_width_ = 0;
  int logical_height_ = 0;
  int pointer_shown_ = -1;  // as last set with SDL_ShowCursor; -1 not yet
};

}  // namespace ostrovan::pc::window
