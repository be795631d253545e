// The desktop's window: SDL's renderer scales one streaming texture into
// the window, on the graphics card where there is one.
#include <cstring>

#include "pc/machine.h"
#include "pc/window/sdl_display.h"
#include "pc/window/text_render.h"
#include "pc/window/vga_palette.h"

namespace ostrovan::pc::window {
namespace {

constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_ARGB8888;

// A Wayland display is reached through a socket in XDG_RUNTIME_DIR, one
// named by its full path, or one handed over in WAYLAND_SOCKET.
bool WaylandReachable() {
  if (SDL_getenv("WAYLAND_SOCKET")) return true;
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  if (display && display[0] == '/') return true;
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  return runtime && runtime[0];
}

// Where no Wayland display can be reached, SDL is not sent to look for one:
// libwayland would print a complaint of its own about XDG_RUNTIME_DIR before
// the program's message. The other drivers are tried in SDL's own order.
void LeaveOutUnreachableWayland() {
  if (WaylandReachable()) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* name = SDL_GetVideoDriver(i);
    if (!name || std::strcmp(name, "wayland") == 0) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

struct SdlDisplay::Drawing {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string_view title, std::string& error) {
  LeaveOutUnreachableWayland();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (!StartVideo(error)) return nullptr;
  std::unique_ptr<SdlDisplay> d(new SdlDisplay);
  d->drawing_ = std::make_unique<Drawing>();
  Drawing& drawing = *d->drawing_;
  const std::string name(title);
  SDL_Rect usable{0, 0, TextPixelWidth, TextPixelHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Size size = StartWindowSize(usable.w, usable.h);
  d->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.width, size.height, SDL_WINDOW_RESIZABLE);
  if (d->window_) drawing.renderer = SDL_CreateRenderer(d->window_, -1, 0);
  if (drawing.renderer) {
    drawing.texture =
        SDL_CreateTexture(drawing.renderer, TextureFormat, SDL_TEXTUREACCESS_STREAMING,
                          TextPixelWidth, TextPixelHeight);
  }
  if (!drawing.texture) {
    error = SDL_GetError();
    return nullptr;  // the destructor closes what was opened
  }
  SDL_SetTextureScaleMode(drawing.texture, SDL_ScaleModeNearest);

  SDL_PixelFormat* format = SDL_AllocFormat(TextureFormat);
  const auto palette = DefaultVgaPalette();
  for (int i = 0; i < 256; ++i) {
    d->colours_[i] = SDL_MapRGB(format, palette[i].r, palette[i].g, palette[i].b);
  }
  SDL_FreeFormat(format);
  return d;
}

SdlDisplay::~SdlDisplay() {
  if (drawing_ && drawing_->texture) SDL_DestroyTexture(drawing_->texture);
  if (drawing_ && drawing_->renderer) SDL_DestroyRenderer(drawing_->renderer);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlDisplay::Present(const std::uint8_t* pixels, int width, int height, bool pointer) {
  SDL_Renderer* renderer = drawing_->renderer;
  SDL_Texture* texture = drawing_->texture;
  const SDL_Rect area{0, 0, width, height};
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &area, &locked, &pitch) == 0) {
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) + y * pitch);
      const std::uint8_t* source = pixels + y * width;
      for (int x = 0; x < width; ++x) row[x] = colours_[source[x]];
    }
    SDL_UnlockTexture(texture);
  }
  // The window is made without SDL_WINDOW_ALLOW_HIGHDPI, so the renderer
  // counts the window's own pixels and this is the view ViewOf gives.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const View view = FitView(w, h, width, height);
  const SDL_Rect place{view.x, view.y, width * view.scale, height * view.scale};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, &area, &place);
  ShowPointer(pointer);
  SDL_RenderPresent(renderer);
}

}  // namespace ostrovan::pc::window
