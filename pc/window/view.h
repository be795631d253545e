// Where a screen's picture lies in the window: scaled by a whole factor,
// centred, with black bars around it. Both screens (the 320x200 graphics and
// the 640x400 text picture) are fitted on their own, each as large as fits.
#pragma once

namespace ostrovan::pc::window {

struct View {
  int scale = 1;
  int x = 0;  // the picture's top-left corner in the window
  int y = 0;
  bool operator==(const View&) const = default;
};

// A picture_width x picture_height picture in an area of that size: the
// largest whole scale at which it fits (at least 1), centred.
View FitView(int area_width, int area_height, int picture_width, int picture_height);

// The window's first size: the largest whole multiple of 640x400, up to
// 1280x800, that fits the display's usable area, so that the text screen
// and the graphics screen (twice its scale) both fill it; 640x400 when even
// that does not fit. A larger window is the user's to ask for.
struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};
Size StartWindowSize(int usable_width, int usable_height);

}  // namespace ostrovan::pc::window
