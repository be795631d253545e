#include "pc/script_machine.h"

#include <exception>
#include <string>

#include "common/break.h"
#include "common/byte_file.h"
#include "common/console.h"
#include "common/dos_error.h"
#include "pc/line_editor.h"

namespace ostrovan::pc {

ScriptMachine::ScriptMachine(std::vector<ScriptStep> steps, Disk& disk)
    : steps_(std::move(steps)), disk_(disk) {}

ScriptMachine::~ScriptMachine() {
  // Only at a normal end: a stop has already said what it had to say.
  if (std::uncaught_exceptions() > 0) return;
  try {
    if (pending_.empty()) RunShots();
  } catch (const ProgramStop&) {
  }
}

void ScriptMachine::ClearText() {
  text_.Clear();
  ConsoleClearScreen();
}

void ScriptMachine::WriteText(std::string_view text) {
  text_.Write(text);
  ConsoleWrite(text);
}

void ScriptMachine::SetGraphicsMode() {
  graphics_ = true;
  frame_.fill(0);
}

void ScriptMachine::SetTextMode() {
  graphics_ = false;
  text_.Clear();
  ConsoleClearScreen();
}

void ScriptMachine::RunShots() {
  for (; next_ < steps_.size(); ++next_) {
    const ScriptStep& step = steps_[next_];
    if (step.kind == ScriptStep::Shot) {
      TakeShot(step.file);
    } else if (step.kind == ScriptStep::Title) {
      WriteTitle(step.file);
    } else {
      break;
    }
  }
}

void ScriptMachine::TakeShot(const std::string& file) {
  ByteFile out(disk_);
  out.Create(file);
  if (graphics_) {
    out.Write("P5\n320 200\n255\n");
    out.Write(std::span<const std::uint8_t>(frame_));
  } else {
    for (int row = 0; row < TextScreen::Rows; ++row) {
      out.Write(text_.Line(row));
      out.Write("\n");
    }
  }
  out.Close();
}

void ScriptMachine::WriteTitle(const std::string& file) {
  ByteFile out(disk_);
  out.Create(file);
  out.Write(title_);
  out.Write("\n");
  out.Close();
}

void ScriptMachine::UsedUp(std::string_view partial_line) {
  // What Ctrl-Break does: the keys waiting are gone, "^C" ends the line.
  pending_.clear();
  // A line cut short is on the screen already, not yet on standard output.
  ConsoleWrite(partial_line);
  WriteText("^C\n");
  ConsoleFlush();
  throw ProgramStop{255};
}

bool ScriptMachine::CloseNext() {
  if (!pending_.empty()) return false;
  if (close_waiting_) return true;
  // Looking is not asking for input: the shots before a close are carried
  // out only when the close is taken.
  std::size_t step = next_;
  while (step < steps_.size() &&
         (steps_[step].kind == ScriptStep::Shot || steps_[step].kind == ScriptStep::Title))
    ++step;
  if (step == steps_.size() || steps_[step].kind != ScriptStep::Close) return false;
  RunShots();
  ++next_;
  close_waiting_ = true;
  return true;
}

bool ScriptMachine::TakeClose() {
  CheckBreak();
  if (!CloseNext()) return false;
  close_waiting_ = false;
  return true;
}

bool ScriptMachine::KeyPressed() {
  CheckBreak();
  if (!pending_.empty() || CloseNext()) return true;
  RunShots();
  if (next_ == steps_.size()) UsedUp({});
  const ScriptStep& step = steps_[next_];
  if (step.kind == ScriptStep::Mouse) {
    mouse_ = {step.mouse_x, step.mouse_y, step.mouse_buttons};
    ++next_;
    return false;
  }
  return true;
}

std::uint8_t ScriptMachine::NextCharacter(std::string_view partial_line) {
  CheckBreak();
  while (pending_.empty()) {
    RunShots();
    if (next_ == steps_.size()) UsedUp(partial_line);
    const ScriptStep& step = steps_[next_++];
    if (step.kind == ScriptStep::Mouse) {
      mouse_ = {step.mouse_x, step.mouse_y, step.mouse_buttons};
    } else if (step.kind == ScriptStep::Close) {
      close_waiting_ = true;
    } else {
      pending_.assign(step.keys.begin(), step.keys.end());
    }
  }
  std::uint8_t c = pending_.front();
  pending_.pop_front();
  return c;
}

std::uint8_t ScriptMachine::ReadKey() {
  return NextCharacter();
}

std::string ScriptMachine::ReadLine(std::size_t max) {
  LineEditor editor(text_, max);
  // A close ends the line as Enter would; the close stays for TakeClose.
  bool ended = false;
  while (!ended) {
    CheckBreak();
    if (CloseNext()) {
      text_.Write("\n");
      break;
    }
    ended = editor.Take(NextCharacter(editor.Line()));
  }
  // Standard output shows the line as a terminal does once Enter is pressed.
  ConsoleWrite(editor.Line() + "\n");
  return editor.Line();
}

}  // namespace ostrovan::pc
