/*
 * Finds whole-number scales: where a picture sits centred in an area, and how large the window
 * starts.
 */
#include "pc/window/view.h"

#include <algorithm>

namespace ostrovan::pc::window {
namespace {

constexpr int TextPictureWidth = 640;
constexpr int TextPictureHeight = 400;
constexpr int MaxStartScale = 2;

}  // namespace

View FitView(int area_width, int area_height, int picture_width, int picture_height) {
  View v;
  // For a 1920x1080 area and a 320x200 picture, the scale is min(6,5) = 5, x = 160 and y = 40.
  // With a scale of at least 1, an area smaller than the picture gives negative offsets.
  v.scale = std::max(1, std::min(area_width / picture_width, area_height / picture_height));
  v.x = (area_width - picture_width * v.scale) / 2;
  v.y = (area_height - picture_height * v.scale) / 2;
  return v;
}

Size StartWindowSize(int usable_width, int usable_height) {
  int scale = MaxStartScale;
  // For a usable area of 1366x728, 800 > 728, so the window starts at 640x400. Scale 1 is returned
  // even when it does not fit.
  while (scale > 1 &&
         (TextPictureWidth * scale > usable_width || TextPictureHeight * scale > usable_height))
    --scale;
  return {TextPictureWidth * scale, TextPictureHeight * scale};
}

}  // namespace ostrovan::pc::window
