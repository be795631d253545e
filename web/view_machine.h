// The machine as the page's picture sees it: a copy of the text screen, so
// that the page can magnify the part of it in use (a phone shows the whole
// 80x25 screen with letters too small to read), and whether graphics are
// shown. Everything else goes straight to the machine it wraps.
#pragma once

#include <memory>

#include "pc/machine.h"
#include "pc/text_screen.h"

namespace ostrovan::web {

class ViewMachine : public pc::Machine {
 public:
  explicit ViewMachine(std::unique_ptr<pc::Machine> inner) : inner_(std::move(inner)) {}

  void ClearText() override {
    text_.Clear();
    inner_->ClearText();
  }
  void WriteText(std::string_view text) override {
    text_.Write(text);
    inner_->WriteText(text);
  }
  // The line is echoed as typed, and Enter moves on: so in the copy too.
  std::string ReadLine(std::size_t max) override {
    std::string line = inner_->ReadLine(max);
    text_.Write(line + "\n");
    return line;
  }
  bool KeyPressed() override { return inner_->KeyPressed(); }
  std::uint8_t ReadKey() override { return inner_->ReadKey(); }
  bool TakeClose() override { return inner_->TakeClose(); }
  void SetTitle(std::string_view title) override { inner_->SetTitle(title); }
  void SetGraphicsMode() override {
    graphics_ = true;
    inner_->SetGraphicsMode();
  }
  void SetTextMode() override {
    graphics_ = false;
    text_.Clear();
    inner_->SetTextMode();
  }
  pc::FrameBuffer& Screen() override { return inner_->Screen(); }
  void ShowMouse() override { inner_->ShowMouse(); }
  void HideMouse() override { inner_->HideMouse(); }
  pc::MouseState ReadMouse() override { return inner_->ReadMouse(); }
  void WaitForInput() override { inner_->WaitForInput(); }

  const pc::TextScreen& Text() const { return text_; }
  bool Graphics() const { return graphics_; }

 private:
  std::unique_ptr<pc::Machine> inner_;
  pc::TextScreen text_;
  bool graphics_ = false;
};

}  // namespace ostrovan::web
