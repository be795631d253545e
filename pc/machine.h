// The PC under the sprite editor: text screen, keyboard, the 320x200 mode 13h
// frame buffer and the mouse. The editor knows only this interface; a window
// backend and a script backend implement it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ostrovan::pc {

inline constexpr int ScreenWidth = 320;
inline constexpr int ScreenHeight = 200;
using FrameBuffer = std::array<std::uint8_t, ScreenWidth * ScreenHeight>;

// What the mouse driver reports: position in driver units (x = 2 x pixel,
// y = pixel in mode 13h) and the button mask (bit 0 left, 1 right, 2 middle).
// A pointer beside the screen (in a window, on the bars around the picture)
// is outside the driver's range: negative left of or above it, 640 and 200
// or more right of or below it. The driver's registers are 16 bits, so a
// program that reads them unsigned sees a negative value as a large one.
struct MouseState {
  int x = 0;
  int y = 0;
  int buttons = 0;
};

class Machine {
 public:
  virtual ~Machine() = default;

  // --- text screen (80x25) ---
  // Clears the text screen and puts the cursor home.
  virtual void ClearText() = 0;
  // Writes text at the cursor; "\n" ends the line.
  virtual void WriteText(std::string_view text) = 0;
  // Reads a line with echo and Backspace editing, at most `max` characters;
  // Enter ends it and moves to the next line. The line end is not returned.
  // A request to close the window ends the line too (see TakeClose).
  virtual std::string ReadLine(std::size_t max) = 0;

  // --- keyboard ---
  // True when a key, or a request to close the window, is waiting; never
  // waits.
  virtual bool KeyPressed() = 0;
  // Waits for a key and returns one character; an extended key gives 0 first
  // and its scan code on the next call. A request to close the window does
  // not end this wait: it stays for TakeClose.
  virtual std::uint8_t ReadKey() = 0;

  // --- the window around the machine ---
  // The user asked to close the window (its close button, the window
  // manager). What that means is the program's to decide, so the machine
  // only reports it: it comes after the keys typed before it, and this takes
  // it, true once, when no key is left before it. Never waits.
  virtual bool TakeClose() = 0;
  // The window's title; a machine without a window keeps it to be read.
  virtual void SetTitle(std::string_view title) = 0;

  // --- video ---
  // Mode 13h: 320x200, 256 colours; the frame buffer is cleared to index 0.
  virtual void SetGraphicsMode() = 0;
  // Back to the 80x25 text screen, cleared.
  virtual void SetTextMode() = 0;
  // The frame buffer of palette indexes, row by row; the editor draws into it
  // directly, as into segment A000h.
  virtual FrameBuffer& Screen() = 0;

  // --- mouse ---
  virtual void ShowMouse() = 0;
  virtual void HideMouse() = 0;
  virtual MouseState ReadMouse() = 0;

  // Blocks until a key (or a request to close) is waiting or the mouse has
  // moved or changed buttons, showing the screen as it is first. A
  // Ctrl-Break ends the wait at once. The editor calls it where a DOS
  // program would poll in a loop, so waiting costs no processor time.
  virtual void WaitForInput() = 0;
};

}  // namespace ostrovan::pc
