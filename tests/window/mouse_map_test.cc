#include "pc/window/mouse_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace ostrovan::pc::window {
namespace {

struct Case {
  int x, y, width, height;
  std::uint32_t sdl_buttons;
  MouseState want;
};

TEST(MouseMapTest, LogicalPixelsToDriverUnits) {
  const Case cases[] = {
      // Graphics mode: x doubles, y stays.
      {0, 0, 320, 200, 0, {0, 0, 0}},
      {100, 50, 320, 200, 0, {200, 50, 0}},
      {319, 199, 320, 200, 0, {638, 199, 0}},
      // Off the screen (letterbox bars, a drag outside the window) stops at
      // its edges.
      {-5, -1, 320, 200, 0, {0, 0, 0}},
      {320, 200, 320, 200, 0, {638, 199, 0}},
      {5000, 70, 320, 200, 0, {638, 70, 0}},
      // Text mode: the 640x400 picture covers the same range.
      {639, 399, 640, 400, 0, {638, 199, 0}},
      {201, 101, 640, 400, 0, {200, 50, 0}},
      // Buttons: bit 0 left, bit 1 right, bit 2 middle.
      {0, 0, 320, 200, SDL_BUTTON_LMASK, {0, 0, 1}},
      {0, 0, 320, 200, SDL_BUTTON_RMASK, {0, 0, 2}},
      {0, 0, 320, 200, SDL_BUTTON_MMASK, {0, 0, 4}},
      {0, 0, 320, 200, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, {0, 0, 3}},
      {0, 0, 320, 200, SDL_BUTTON_X1MASK, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const MouseState got = ToDriverUnits(c.x, c.y, c.width, c.height, c.sdl_buttons);
    EXPECT_EQ(got.x, c.want.x) << c.x << "," << c.y << " of " << c.width;
    EXPECT_EQ(got.y, c.want.y) << c.x << "," << c.y << " of " << c.width;
    EXPECT_EQ(got.buttons, c.want.buttons) << "buttons " << c.sdl_buttons;
  }
}

}  // namespace
}  // namespace ostrovan::pc::window
