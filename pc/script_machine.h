// The machine without a window: input comes from a script (see script.h),
// text written to the text screen also goes to standard output, and `shot`
// and `title` lines write what the screen and the title show to files.
//
// Timing: the characters of one `key` or `line` step are all delivered before
// a later step is looked at. When input is asked for and no character of the
// current step is left, the `shot` and `title` steps that come next are
// carried out first. Asked whether a key is waiting, the machine takes a
// `mouse` step that comes next and answers no, so every mouse step is seen by
// at least one mouse read. A `close` step is the window's close button: it
// is waiting once the steps before it are read, it ends a line being read,
// and a key read passes over it (it stays for TakeClose). Input asked for
// when the script is used up is Ctrl-Break.
//
// A line is read with the window's keys (printable characters, Backspace, Esc
// to wipe it); it shows on the text screen as it is typed and reaches
// standard output once Enter ends it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/disk.h"
#include "pc/machine.h"
#include "pc/script.h"
#include "pc/text_screen.h"

namespace ostrovan::pc {

class ScriptMachine : public Machine {
 public:
  // Shots and titles are written to `disk`.
  ScriptMachine(std::vector<ScriptStep> steps, Disk& disk);
  // Carries out the shots that come next, so that a script can show the
  // screen a program ends with.
  ~ScriptMachine() override;

  void ClearText() override;
  void WriteText(std::string_view text) override;
  std::string ReadLine(std::size_t max) override;
  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  bool TakeClose() override;
  void SetTitle(std::string_view title) override { title_ = title; }
  void SetGraphicsMode() override;
  void SetTextMode() override;
  FrameBuffer& Screen() override { return frame_; }
  void ShowMouse() override { mouse_shown_ = true; }
  void HideMouse() override { mouse_shown_ = false; }
  MouseState ReadMouse() override { return mouse_; }
  void WaitForInput() override {}

  const TextScreen& Text() const { return text_; }
  bool InGraphicsMode() const { return graphics_; }
  const std::string& Title() const { return title_; }

 private:
  // Carries out the shot and title steps that come next.
  void RunShots();
  void TakeShot(const std::string& file);
  void WriteTitle(const std::string& file);
  // True when a close is what comes next: no character is left of the
  // current step, and a close step was passed over or comes next.
  bool CloseNext();
  // Next character of the script, applying mouse steps on the way.
  std::uint8_t NextCharacter(std::string_view partial_line = {});
  [[noreturn]] void UsedUp(std::string_view partial_line);

  std::vector<ScriptStep> steps_;
  Disk& disk_;
  std::size_t next_ = 0;
  std::deque<std::uint8_t> pending_;
  TextScreen text_;
  FrameBuffer frame_{};
  bool graphics_ = false;
  bool mouse_shown_ = false;
  bool close_waiting_ = false;
  MouseState mouse_;
  std::string title_;
};

}  // namespace ostrovan::pc
