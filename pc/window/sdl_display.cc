#include "pc/window/sdl_display.h"

#include <cstring>

#include "pc/machine.h"
#include "pc/window/text_render.h"
#include "pc/window/vga_palette.h"

namespace ostrovan::pc::window {
namespace {

constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string_view title, std::string& error) {
  // The program's own Ctrl-Break handling stays in charge of SIGINT, and a
  // closed window is a key for the program, not a quit of the whole library.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Only video: a joystick or sensor subsystem would make waiting for
  // events poll.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // With no display to show on, SDL falls back to a window nobody can see,
  // and the program would wait for keys that can never come. That fallback
  // is only taken when it was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    error = "no display to show a window on";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlDisplay> d(new SdlDisplay);
  const std::string name(title);
  d->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kScreenWidth * kDefaultScale, kScreenHeight * kDefaultScale,
                                SDL_WINDOW_RESIZABLE);
  if (d->window_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, 0);
  if (d->renderer_) {
    d->texture_ = SDL_CreateTexture(d->renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING,
                                    kTextPixelWidth, kTextPixelHeight);
  }
  if (!d->texture_) {
    error = SDL_GetError();
    return nullptr;  // the destructor closes what was opened
  }
  SDL_SetTextureScaleMode(d->texture_, SDL_ScaleModeNearest);
  SDL_RenderSetIntegerScale(d->renderer_, SDL_TRUE);
  d->SetLogicalSize(kTextPixelWidth, kTextPixelHeight);

  SDL_PixelFormat* format = SDL_AllocFormat(kTextureFormat);
  const auto palette = DefaultVgaPalette();
  for (int i = 0; i < 256; ++i) {
    d->colours_[i] = SDL_MapRGB(format, palette[i].r, palette[i].g, palette[i].b);
  }
  SDL_FreeFormat(format);
  return d;
}

SdlDisplay::~SdlDisplay() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlDisplay::SetLogicalSize(int width, int height) {
  if (width == logical_width_ && height == logical_height_) return;
  SDL_RenderSetLogicalSize(renderer_, width, height);
  logical_width_ = width;
  logical_height_ = height;
}

bool SdlDisplay::PointerPosition(int& x, int& y) const {
  if (SDL_GetMouseFocus() != window_) return false;
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
  x = static_cast<int>(lx);
  y = static_cast<int>(ly);
  return true;
}

void SdlDisplay::Present(const std::uint8_t* pixels, int width, int height, bool pointer) {
  SetLogicalSize(width, height);
  const SDL_Rect area{0, 0, width, height};
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &area, &locked, &pitch) == 0) {
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) + y * pitch);
      const std::uint8_t* source = pixels + y * width;
      for (int x = 0; x < width; ++x) row[x] = colours_[source[x]];
    }
    SDL_UnlockTexture(texture_);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &area, nullptr);
  if (pointer != (pointer_shown_ == 1)) {
    SDL_ShowCursor(pointer ? SDL_ENABLE : SDL_DISABLE);
    pointer_shown_ = pointer ? 1 : 0;
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace ostrovan::pc::window
