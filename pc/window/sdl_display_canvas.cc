// The browser's window: the page's canvas at the text picture's own 640x400,
// drawn into through its 2D context, with the page scaling the canvas to the
// room it has. SDL's renderer would draw every frame again at the canvas's
// shown size, and brings its blitters and a WebGL layer the page would have
// to download; SDL still gives the keys and the mouse.
#include <emscripten.h>

#include <algorithm>
#include <vector>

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

// The canvas as last drawn, and the picture it was drawn from.
struct SdlDisplay::Drawing {
  std::vector<std::uint32_t> canvas;
  std::vector<std::uint8_t> shown;
  int shown_width = 0;
  int shown_height = 0;
};

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string_view title, std::string& error) {
  if (!StartVideo(error)) return nullptr;
  std::unique_ptr<SdlDisplay> d(new SdlDisplay);
  d->drawing_ = std::make_unique<Drawing>();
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
  return d;
}

SdlDisplay::~SdlDisplay() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlDisplay::Present(const std::uint8_t* pixels, int width, int height, bool pointer) {
  const View view = FitView(TextPixelWidth, TextPixelHeight, width, height);
  // Only the rows of the picture that changed go to the canvas: a blinking
  // cursor redraws a few rows, not the whole picture. A picture of another
  // size redraws all of it, bars included.
  Drawing& drawn = *drawing_;
  const bool same_size = width == drawn.shown_width && height == drawn.shown_height;
  int first = TextPixelHeight, last = -1;
  if (!same_size) {
    drawn.canvas.assign(TextPixelWidth * TextPixelHeight, CanvasPixel(Rgb{0, 0, 0}));
    drawn.shown.assign(static_cast<std::size_t>(width) * height, 0);
    drawn.shown_width = width;
    drawn.shown_height = height;
    first = 0;
    last = TextPixelHeight - 1;
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = pixels + y * width;
    std::uint8_t* before = drawn.shown.data() + y * width;
    if (same_size && std::equal(source, source + width, before)) continue;
    std::copy(source, source + width, before);
    const int top = view.y + y * view.scale;
    std::uint32_t* row = drawn.canvas.data() + top * TextPixelWidth;
    for (int x = 0; x < width * view.scale; ++x) row[view.x + x] = colours_[source[x / view.scale]];
    for (int k = 1; k < view.scale; ++k)
      std::copy(row, row + TextPixelWidth, row + k * TextPixelWidth);
    first = std::min(first, top);
    last = std::max(last, top + view.scale - 1);
  }
  if (last >= first) DrawRows(drawn.canvas.data(), TextPixelWidth, first, last - first + 1);
  ShowPointer(pointer);
}

}  // namespace ostrovan::pc::window
