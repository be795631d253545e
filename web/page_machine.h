// The machine under the editor in a web page: the window backend on the
// page's canvas, with the page told each time the editor is about to wait
// for input (a line, a key or any input), so that it can keep the work in
// the browser's storage and hand over a save once the wait has begun.
#pragma once

#include <functional>
#include <memory>

#include "pc/machine.h"
#include "web/screen_kind.h"

namespace ostrovan::web {

class PageMachine : public pc::Machine {
 public:
  PageMachine(std::unique_ptr<pc::Machine> inner, std::function<void()> on_wait)
      : inner_(std::move(inner)), on_wait_(std::move(on_wait)) {}

  void ClearText() override { inner_->ClearText(); }
  void WriteText(std::string_view text) override { inner_->WriteText(text); }
  std::string ReadLine(std::size_t max) override {
    Waiting(true);
    return inner_->ReadLine(max);
  }
  bool KeyPressed() override { return inner_->KeyPressed(); }
  std::uint8_t ReadKey() override {
    Waiting(false);
    return inner_->ReadKey();
  }
  bool TakeClose() override { return inner_->TakeClose(); }
  void SetTitle(std::string_view title) override { inner_->SetTitle(title); }
  void SetGraphicsMode() override {
    graphics_ = graphics_seen_ = true;
    inner_->SetGraphicsMode();
  }
  void SetTextMode() override {
    graphics_ = false;
    inner_->SetTextMode();
  }
  pc::FrameBuffer& Screen() override { return inner_->Screen(); }
  // The driver's counter, kept here too: the pointer is shown at 0.
  void ShowMouse() override {
    if (pointer_level_ < 0) ++pointer_level_;
    inner_->ShowMouse();
  }
  void HideMouse() override {
    --pointer_level_;
    inner_->HideMouse();
  }
  pc::MouseState ReadMouse() override { return inner_->ReadMouse(); }
  // Every change the editor makes is followed by one of these waits.
  void WaitForInput() override {
    Waiting(false);
    inner_->WaitForInput();
  }

 private:
  void Waiting(bool for_line) {
    NoteScreen(KindOfWait(for_line, graphics_, graphics_seen_, pointer_level_ == 0));
    on_wait_();
  }

  std::unique_ptr<pc::Machine> inner_;
  std::function<void()> on_wait_;
  bool graphics_ = false;
  bool graphics_seen_ = false;
  int pointer_level_ = -1;
};

}  // namespace ostrovan::web
