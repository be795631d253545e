// The machine under the editor in a web page: the window backend on the
// page's canvas, with the page told each time the editor is about to wait
// for input (a line, a key or any input), so that it can hear what the
// editor shows, keep the work in the browser's storage and hand over a
// save once the wait has begun.
#pragma once

#include <functional>
#include <memory>

#include "pc/machine.h"

namespace ostrovan::web {

class PageMachine : public pc::Machine {
 public:
  PageMachine(std::unique_ptr<pc::Machine> inner, std::function<void()> on_wait)
      : inner_(std::move(inner)), on_wait_(std::move(on_wait)) {}

  void ClearText() override { inner_->ClearText(); }
  void WriteText(std::string_view text) override { inner_->WriteText(text); }
  std::string ReadLine(std::size_t max) override {
    on_wait_();
    return inner_->ReadLine(max);
  }
  bool KeyPressed() override { return inner_->KeyPressed(); }
  std::uint8_t ReadKey() override {
    on_wait_();
    return inner_->ReadKey();
  }
  bool TakeClose() override { return inner_->TakeClose(); }
  void SetTitle(std::string_view title) override { inner_->SetTitle(title); }
  void SetGraphicsMode() override { inner_->SetGraphicsMode(); }
  void SetTextMode() override { inner_->SetTextMode(); }
  pc::FrameBuffer& Screen() override { return inner_->Screen(); }
  void ShowMouse() override { inner_->ShowMouse(); }
  void HideMouse() override { inner_->HideMouse(); }
  pc::MouseState ReadMouse() override { return inner_->ReadMouse(); }
  // Every change the editor makes is followed by one of these waits.
  void WaitForInput() override {
    on_wait_();
    inner_->WaitForInput();
  }

 private:
  std::unique_ptr<pc::Machine> inner_;
  std::function<void()> on_wait_;
};

}  // namespace ostrovan::web
