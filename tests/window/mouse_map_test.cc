/*
 * Checks how the window's mouse pointer and picture scaling are worked out. ToDriverUnits takes a
 * window pixel, the View that places the picture, the picture size and SDL's button mask, and
 * gives a MouseState in mouse-driver units: x runs 0..638 and y 0..199 whether a 320x200 graphics
 * picture or a 640x400 text picture is shown. FitView chooses the whole-number scale and the
 * centring bars for a picture; StartWindowSize chooses the window's first size.
 */
#include "pc/window/mouse_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "pc/window/view.h"

namespace ostrovan::pc::window {
namespace {

// One pointer reading: window pixel, placement, picture size, SDL button mask, and the driver
// state it must give.
struct Case {
  const char* what;
  int x, y;  // window pixel
  View view;
  int width, height;  // the picture shown
  std::uint32_t sdl_buttons;
  MouseState want;
};

TEST(MouseMapTest, WindowPixelsToDriverUnits) {
  const View one{1, 0, 0};
  // A 320x200 picture at 4x is 1280 pixels wide, so an 80-pixel bar on each side fills a 1440-wide
  // window.
  const View side{4, 80, 0};  // 320x200 at 4x, 80-pixel bars left and right
  const View top{4, 0, 50};   // 320x200 at 4x, 50-pixel bars above and below
  const Case cases[] = {
      {"graphics at 1x: x doubles", 100, 50, one, 320, 200, 0, {200, 50, 0}},
      {"the last pixel", 319, 199, one, 320, 200, 0, {638, 199, 0}},
      {"4x: the first pixel of the picture", 80, 0, side, 320, 200, 0, {0, 0, 0}},
      {"4x: the last window pixel of screen pixel 0", 83, 3, side, 320, 200, 0, {0, 0, 0}},
      {"4x: the next screen pixel", 84, 4, side, 320, 200, 0, {2, 1, 0}},
      // The bars are off the screen, never its edge.
      {"the left bar's last pixel", 79, 10, side, 320, 200, 0, {-2, 2, 0}},
      {"the left bar's first pixel", 0, 10, side, 320, 200, 0, {-40, 2, 0}},
      {"3 pixels into the left bar", 77, 10, side, 320, 200, 0, {-2, 2, 0}},
      {"3 pixels into the top bar", 100, 47, top, 320, 200, 0, {50, -1, 0}},
      {"the right bar", 80 + 1280, 10, side, 320, 200, 0, {640, 2, 0}},
      {"the top bar's last pixel", 100, 49, top, 320, 200, 0, {50, -1, 0}},
      {"the bottom bar", 100, 50 + 800, top, 320, 200, 0, {50, 200, 0}},
      {"far outside the window with a button held", 5000, -300, one, 320, 200, 0, {10000, -300, 0}},
      // Text mode: the 640x400 picture covers the same range.
      {"text: the last pixel", 639, 399, one, 640, 400, 0, {638, 199, 0}},
      {"text: pixel (201,101)", 201, 101, one, 640, 400, 0, {200, 50, 0}},
      {"text: left of it", -1, -1, one, 640, 400, 0, {-2, -1, 0}},
      // Buttons: bit 0 left, bit 1 right, bit 2 middle.
      {"left", 0, 0, one, 320, 200, SDL_BUTTON_LMASK, {0, 0, 1}},
      {"right", 0, 0, one, 320, 200, SDL_BUTTON_RMASK, {0, 0, 2}},
      {"middle", 0, 0, one, 320, 200, SDL_BUTTON_MMASK, {0, 0, 4}},
      {"left and right", 0, 0, one, 320, 200, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, {0, 0, 3}},
      {"an extra button", 0, 0, one, 320, 200, SDL_BUTTON_X1MASK, {0, 0, 0}},
  };
  // Bars give coordinates past the edge, rounded down, not clamped: window x 77 at View side is
  // (77-80)/4 = -0.75, rounded down to -1, doubled to -2. Window x 1360 is (1360-80)/4 = 320,
  // doubled to 640. In text mode the 640x400 pixel is halved first, so x 201 gives 100 and then
  // 200.
  for (const Case& c : cases) {
    const MouseState got = ToDriverUnits(c.x, c.y, c.view, c.width, c.height, c.sdl_buttons);
    EXPECT_EQ(got.x, c.want.x) << c.what;
    EXPECT_EQ(got.y, c.want.y) << c.what;
    EXPECT_EQ(got.buttons, c.want.buttons) << c.what;
  }
}

// The scale is the smaller whole quotient of area over picture, at least 1, and the bars are half
// the leftover, rounded down. For 320x200 in 1280x720 the scale is min(4, 3) = 3, the picture
// 960x600, and the bars (1280-960)/2 = 160 and (720-600)/2 = 60. In 1919x1199 a 640x400 picture
// keeps 2x with bars 319 and 199.
TEST(ViewTest, EachPictureTakesTheLargestWholeScaleThatFits) {
  struct {
    int area_width, area_height, width, height;
    View want;
  } cases[] = {
      {1280, 800, 320, 200, {4, 0, 0}},
      {1280, 800, 640, 400, {2, 0, 0}},
      {1280, 720, 320, 200, {3, 160, 60}},
      {1280, 720, 640, 400, {1, 320, 160}},
      {1000, 700, 320, 200, {3, 20, 50}},
      {1919, 1199, 640, 400, {2, 319, 199}},
      {1920, 1200, 640, 400, {3, 0, 0}},
      // Too small even at 1x: still 1x, centred (the picture is cut).
      {300, 100, 320, 200, {1, -10, -50}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(FitView(c.area_width, c.area_height, c.width, c.height), c.want)
        << c.width << "x" << c.height << " in " << c.area_width << "x" << c.area_height;
  }
}

// Only 1280x800 and 640x400 appear, both whole multiples of 320x200 and 640x400. So 1366x738,
// which is too short for 800, gets 640x400 rather than 960x600. A screen smaller than 640x400
// still gets 640x400.
TEST(ViewTest, TheWindowStartsAtTheLargestSizeForBothScreensUpTo1280x800) {
  struct {
    int usable_width, usable_height;
    Size want;
  } cases[] = {
      {1280, 1024, {1280, 800}}, {1920, 1080, {1280, 800}}, {3840, 2160, {1280, 800}},
      {1280, 800, {1280, 800}},  {1279, 800, {640, 400}},   {1366, 738, {640, 400}},
      {640, 400, {640, 400}},    {320, 200, {640, 400}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(StartWindowSize(c.usable_width, c.usable_height), c.want)
        << c.usable_width << "x" << c.usable_height;
  }
}

}  // namespace
}  // namespace ostrovan::pc::window
