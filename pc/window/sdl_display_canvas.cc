// The browser's window: the page's canvas at the text picture's own 640x400,
// drawn into through its 2D context, with the page scaling the canvas to the
// room it has. SDL's renderer would draw every frame again at the canvas's
// shown size, and brings its blitters and a WebGL layer the page would have
// to download; SDL still gives the keys and the mouse.
#include <emscripten.h>

#include <algorithm>

#include "pc/window/sdl_display.h"
#include "pc/window/text_render.h"
#include "pc/window/vga_palette.h"

namespace ostrovan::pc::window {
namespace {

// The canvas's own pixel of a colour: its bytes in ImageData's order, red
// first, and opaque.
std::uint32_t CanvasPixel(const Rgb& colour) {
  return 0xff000000u | (std::uint32_t{colour.b} << 16) | (std::uint32_t{colour.g} << 8) | colour.r;
}

// Rows `top` to `top + rows - 1` of the `width`-pixel picture at `pixels`
// onto the canvas. The script is JavaScript, which the C++ layout would
// break.
// clang-format off
EM_JS(void, DrawRows, (const std::uint32_t* pixels, int width, int top, int rows), {
  const context = Module['canvas'].getContext('2d', { alpha: false });
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels + top * width * 4, width * rows * 4);
  context.putImageData(new ImageData(bytes, width, rows), 0, top);
});
// clang-format on

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string_view title, std::string& error) {
  if (!StartVideo(error)) return nullptr;
  std::unique_ptr<SdlDisplay> d(new SdlDisplay);
  const std::string name(title);
  // Of a fixed size: the page, not SDL, decides how large the canvas shows.
  d->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                TextPixelWidth, TextPixelHeight, 0);
  if (!d->window_) {
    error = SDL_GetError();
    return nullptr;  // the destructor closes what was opened
  }
  const auto palette = DefaultVgaPalette();
  for (int i = 0; i < 256; ++i) d->colours_[i] = CanvasPixel(palette[i]);
  // No colour is transparent, so the first picture draws every row.
  d->canvas_.assign(TextPixelWidth * TextPixelHeight, 0);
  return d;
}

SdlDisplay::~SdlDisplay() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlDisplay::Present(const std::uint8_t* pixels, int width, int height, bool pointer) {
  const View view = FitView(TextPixelWidth, TextPixelHeight, width, height);
  const std::uint32_t black = CanvasPixel(Rgb{0, 0, 0});
  // Only the rows that changed go to the canvas: a blinking cursor redraws
  // a few rows, not the whole picture.
  int first = TextPixelHeight, last = -1;
  std::array<std::uint32_t, TextPixelWidth> row{};
  for (int y = 0; y < TextPixelHeight; ++y) {
    row.fill(black);
    const int source_y = (y - view.y) / view.scale;
    if (y >= view.y && source_y < height) {
      const std::uint8_t* source = pixels + source_y * width;
      for (int x = 0; x < width * view.scale; ++x)
        row[view.x + x] = colours_[source[x / view.scale]];
    }
    std::uint32_t* shown = canvas_.data() + y * TextPixelWidth;
    if (std::equal(row.begin(), row.end(), shown)) continue;
    std::copy(row.begin(), row.end(), shown);
    first = std::min(first, y);
    last = y;
  }
  if (last >= first) DrawRows(canvas_.data(), TextPixelWidth, first, last - first + 1);
  if (pointer != (pointer_shown_ == 1)) {
    SDL_ShowCursor(pointer ? SDL_ENABLE : SDL_DISABLE);
    pointer_shown_ = pointer ? 1 : 0;
  }
}

}  // namespace ostrovan::pc::window
