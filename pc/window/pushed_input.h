// Input handed to the window from outside its own events: a page's on-screen
// keys and its touch and pen strokes. They travel as SDL user events, so they
// take their place in order with the keys and mouse moves SDL has queued,
// and a sleeping wait finds them as it finds any other event.
#pragma once

#include <cstdint>

namespace ostrovan::pc::window {

// What a user event's code says it carries; 0 is the break waker's, which
// carries nothing.
inline constexpr int PushedKeyCode = 1;
inline constexpr int PushedPointerCode = 2;

// One key as a DOS program reads it: `ascii`, or 0 and `scan` for an
// extended key.
void PushDosKey(std::uint8_t ascii, std::uint8_t scan);

// The pointer at window pixel (x, y) with the driver's button mask (bit 0
// left, bit 1 right).
void PushPointer(int x, int y, int buttons);

}  // namespace ostrovan::pc::window
