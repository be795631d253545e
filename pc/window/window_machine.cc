// The machine in a window: the text screen and the frame buffer shown through
// SdlDisplay, keys and mouse from SDL's events. Every wait sleeps in
// WaitEvent (wait_event.h: SDL's own wait on a desktop, one that gives the
// page back between looks in the browser); the screen is shown only before
// such a wait, after every event already queued has been taken, so a key's
// effect is in the next picture.
#include "pc/window_machine.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>

#include "common/break.h"
#include "common/console.h"
#include "pc/line_editor.h"
#include "pc/window/key_map.h"
#include "pc/window/mouse_map.h"
#include "pc/window/pushed_input.h"
#include "pc/window/sdl_display.h"
#include "pc/window/text_render.h"
#include "pc/window/wait_event.h"

namespace ostrovan::pc {
namespace {

using window::DosKey;
using window::KeyDown;

// Half a period of the text cursor's blink: about a console cursor's rate,
// and slow enough that a waiting line prompt costs next to no processor time.
constexpr Uint32 BlinkMs = 500;
// Waits without a blinking cursor sleep until an event comes. A Ctrl-C typed
// in the terminal the program was started from (SIGINT) brings an event of
// its own (WakeForBreak), so it ends the wait at once and is then honoured
// as Ctrl-Break.
constexpr int Forever = -1;
// Keys and mouse steps the program has not read yet are kept up to these
// numbers; beyond them the oldest go, as a full buffer would lose them.
constexpr std::size_t MaxKeys = 256;
constexpr std::size_t MaxMouseSteps = 4096;

bool Same(const MouseState& a, const MouseState& b) {
  return a.x == b.x && a.y == b.y && a.buttons == b.buttons;
}

// Called on the break waker's thread; SDL takes events from any thread.
void WakeForBreak() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

class WindowMachine final : public Machine {
 public:
  WindowMachine(std::unique_ptr<window::SdlDisplay> display, std::string_view title)
      : display_(std::move(display)), title_(title) {
    int x = 0, y = 0;
    if (display_->PointerPosition(x, y)) {
      mouse_ = ToDriverUnits(x, y, 0);
    } else {
      mouse_ = MouseState{ScreenWidth, ScreenHeight / 2};  // the driver's start: mid-screen
    }
    last_read_ = mouse_;
    SetBreakWaker(WakeForBreak);
    Present();
  }
  ~WindowMachine() override { SetBreakWaker(nullptr); }

  void ClearText() override {
    CheckBreak();
    text_.Clear();
  }

  void WriteText(std::string_view text) override {
    CheckBreak();
    text_.Write(text);
  }

  std::string ReadLine(std::size_t max) override {
    CheckBreak();
    pending_scan_.reset();
    LineEditor editor(text_, max);
    reading_line_ = true;
    RestartBlink();
    bool ended = false;
    while (!ended) {
      const std::optional<DosKey> key = NextKey(true);
      RestartBlink();
      if (!key) {
        // A close ends the line as Enter would, and stays for TakeClose.
        text_.Write("\n");
        break;
      }
      ended = editor.Take(key->ascii);
      if (key->ascii == 0) editor.Take(key->scan);
    }
    reading_line_ = false;
    return editor.Line();
  }

  bool KeyPressed() override {
    CheckBreak();
    Pump();
    return KeyWaiting() || close_waiting_;
  }

  bool TakeClose() override {
    CheckBreak();
    Pump();
    if (KeyWaiting() || !close_waiting_) return false;
    close_waiting_ = false;
    return true;
  }

  void SetTitle(std::string_view title) override {
    if (title == title_) return;
    title_ = title;
    display_->SetTitle(title_);
  }

  std::uint8_t ReadKey() override {
    CheckBreak();
    if (pending_scan_) {
      const std::uint8_t scan = *pending_scan_;
      pending_scan_.reset();
      return scan;
    }
    const DosKey key = *NextKey(false);
    if (key.ascii == 0) pending_scan_ = key.scan;
    return key.ascii;
  }

  void SetGraphicsMode() override {
    CheckBreak();
    graphics_ = true;
    frame_.fill(0);
    mouse_steps_.clear();
  }

  void SetTextMode() override {
    CheckBreak();
    graphics_ = false;
    text_.Clear();
    mouse_steps_.clear();
  }

  FrameBuffer& Screen() override { return frame_; }

  // The driver's pointer counter: shown at 0, hidden below; showing never
  // takes it above 0, so one ShowMouse undoes one HideMouse.
  void ShowMouse() override {
    CheckBreak();
    if (pointer_level_ < 0) ++pointer_level_;
  }
  void HideMouse() override {
    CheckBreak();
    --pointer_level_;
  }

  MouseState ReadMouse() override {
    CheckBreak();
    Pump();
    if (!mouse_steps_.empty()) {
      last_read_ = mouse_steps_.front();
      mouse_steps_.pop_front();
    } else {
      last_read_ = mouse_;
    }
    return last_read_;
  }

  void WaitForInput() override {
    CheckBreak();
    Pump();
    while (!KeyWaiting() && !close_waiting_ && !MouseChanged()) PresentAndWait(Forever);
  }

 private:
  bool KeyWaiting() const { return pending_scan_.has_value() || !keys_.empty(); }
  bool MouseChanged() const { return !mouse_steps_.empty() || !Same(mouse_, last_read_); }

  // The next key of the buffer, waiting for one when it is empty. A line
  // being read (`blinking`) ends on a close instead: nothing then.
  std::optional<DosKey> NextKey(bool blinking) {
    Pump();
    while (keys_.empty()) {
      if (!blinking) {
        PresentAndWait(Forever);
        continue;
      }
      if (close_waiting_) return std::nullopt;
      const Uint32 now = SDL_GetTicks();
      if (static_cast<Sint32>(now - blink_due_) >= 0) {
        cursor_on_ = !cursor_on_;
        blink_due_ = now + BlinkMs;
      }
      PresentAndWait(static_cast<int>(blink_due_ - now));
    }
    const DosKey key = keys_.front();
    keys_.pop_front();
    return key;
  }

  void RestartBlink() {
    cursor_on_ = true;
    blink_due_ = SDL_GetTicks() + BlinkMs;
  }

  // Takes every event SDL has, without waiting.
  void Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }

  // Shows the screen, then sleeps until an event comes or `timeout_ms` pass
  // and takes what came.
  void PresentAndWait(int timeout_ms) {
    Present();
    SDL_Event event;
    if (window::WaitEvent(event, timeout_ms)) {
      Handle(event);
      Pump();
    }
    CheckBreak();
  }

  int PictureWidth() const { return graphics_ ? ScreenWidth : window::TextPixelWidth; }
  int PictureHeight() const { return graphics_ ? ScreenHeight : window::TextPixelHeight; }

  MouseState ToDriverUnits(int x, int y, Uint32 sdl_buttons) const {
    return window::ToDriverUnits(x, y, display_->ViewOf(PictureWidth(), PictureHeight()),
                                 PictureWidth(), PictureHeight(), sdl_buttons);
  }

  void Present() {
    if (graphics_) {
      display_->Present(frame_.data(), ScreenWidth, ScreenHeight, pointer_level_ == 0);
    } else {
      window::RenderTextScreen(text_, text_pixels_, reading_line_ && cursor_on_);
      display_->Present(text_pixels_.data(), window::TextPixelWidth, window::TextPixelHeight,
                        pointer_level_ == 0);
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_KEYDOWN:
        OnKeyDown(event.key.keysym);
        break;
      case SDL_TEXTINPUT:
        for (std::uint8_t c : window::MapTextInput(event.text.text)) {
          if (c == swallow_text_) {
            swallow_text_ = 0;
            continue;
          }
          PushKey(DosKey{c, 0});
        }
        break;
      case SDL_MOUSEMOTION:
        MouseAt(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        sdl_buttons_ |= SDL_BUTTON(event.button.button);
        MouseAt(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        sdl_buttons_ &= ~SDL_BUTTON(event.button.button);
        MouseAt(event.button.x, event.button.y);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_waiting_ = true;
        break;
      case SDL_QUIT:
        close_waiting_ = true;
        break;
      case SDL_USEREVENT:
        OnPushed(event.user);
        break;
      default:
        break;
    }
  }

  // Input a page hands over: a key as the program reads it, or the pointer
  // with its buttons, as a touch or a pen moves it.
  void OnPushed(const SDL_UserEvent& user) {
    const auto first = reinterpret_cast<std::intptr_t>(user.data1);
    const auto second = reinterpret_cast<std::intptr_t>(user.data2);
    if (user.code == window::PushedKeyCode) {
      PushKey(DosKey{std::uint8_t(first), std::uint8_t(second)});
    } else if (user.code == window::PushedPointerCode) {
      sdl_buttons_ = ((second & 1) ? SDL_BUTTON_LMASK : 0) | ((second & 2) ? SDL_BUTTON_RMASK : 0);
      MouseAt(int(first), int(second >> 2));
    }
  }

  void OnKeyDown(const SDL_Keysym& keysym) {
    swallow_text_ = 0;
    const KeyDown down = window::MapKeyDown(keysym.scancode, keysym.sym, keysym.mod);
    if (down.kind == KeyDown::Break) {
      Break();
      return;
    }
    // The keypad's keys also bring text input of their own when the host
    // thinks Num Lock is on; the key-down event has already said what the
    // key is, so that text is not a second key.
    swallow_text_ = static_cast<std::uint8_t>(window::KeypadCharacter(keysym.scancode));
    if (down.kind == KeyDown::Key) PushKey(down.key);
  }

  void PushKey(DosKey key) {
    if (keys_.size() == MaxKeys) keys_.pop_front();
    keys_.push_back(key);
  }

  // Ctrl-Break: the keys waiting go, and the program stops as the console
  // does on a break.
  void Break() {
    keys_.clear();
    pending_scan_.reset();
    RaiseBreak();
    CheckBreak();
  }

  // The pointer is at window pixel (x, y). In graphics mode every position
  // with a button down, and every change of the buttons, is kept for
  // ReadMouse, so a drag paints each cell it passes as a polling loop would.
  void MouseAt(int x, int y) {
    const MouseState now = ToDriverUnits(x, y, sdl_buttons_);
    if (Same(now, mouse_)) return;
    if (graphics_ && (now.buttons != 0 || now.buttons != mouse_.buttons)) {
      if (mouse_steps_.size() == MaxMouseSteps) mouse_steps_.pop_front();
      mouse_steps_.push_back(now);
    }
    mouse_ = now;
  }

  std::unique_ptr<window::SdlDisplay> display_;
  std::string title_;
  bool graphics_ = false;
  bool close_waiting_ = false;
  TextScreen text_;
  window::TextPixels text_pixels_{};
  FrameBuffer frame_{};

  std::deque<DosKey> keys_;
  std::optional<std::uint8_t> pending_scan_;
  std::uint8_t swallow_text_ = 0;
  bool reading_line_ = false;
  bool cursor_on_ = true;
  Uint32 blink_due_ = 0;

  Uint32 sdl_buttons_ = 0;
  MouseState mouse_;      // where the pointer is now
  MouseState last_read_;  // what ReadMouse returned last
  std::deque<MouseState> mouse_steps_;
  int pointer_level_ = -1;  // hidden until the first ShowMouse
};

}  // namespace

std::unique_ptr<Machine> OpenWindowMachine(std::string_view title) {
  std::string error;
  auto display = window::SdlDisplay::Open(title, error);
  if (!display) {
    std::fprintf(stderr, "%.*s: cannot open a window: %s\n", static_cast<int>(title.size()),
                 title.data(), error.c_str());
    return nullptr;
  }
  return std::make_unique<WindowMachine>(std::move(display), title);
}

}  // namespace ostrovan::pc
