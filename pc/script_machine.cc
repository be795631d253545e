#include "pc/script_machine.h"

#include <exception>
#include <string>

#include "common/byte_file.h"
#include "common/console.h"
#include "common/dos_error.h"

namespace ostrovan::pc {

ScriptMachine::ScriptMachine(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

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
  while (next_ < steps_.size() && steps_[next_].kind == ScriptStep::kShot) TakeShot(steps_[next_++].file);
}

void ScriptMachine::TakeShot(const std::string& file) {
  ByteFile out;
  out.Create(file);
  if (graphics_) {
    out.Write("P5\n320 200\n255\n");
    out.Write(std::span<const std::uint8_t>(frame_));
  } else {
    for (int row = 0; row < TextScreen::kRows; ++row) {
      out.Write(text_.Line(row));
      out.Write("\n");
    }
  }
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

bool ScriptMachine::KeyPressed() {
  CheckBreak();
  if (!pending_.empty()) return true;
  RunShots();
  if (next_ == steps_.size()) UsedUp({});
  const ScriptStep& step = steps_[next_];
  if (step.kind == ScriptStep::kMouse) {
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
    if (step.kind == ScriptStep::kMouse) {
      mouse_ = {step.mouse_x, step.mouse_y, step.mouse_buttons};
    } else {
      pending_.assign(step.keys.begin(), step.keys.end());
    }
  }
  std::uint8_t c = pending_.front();
  pending_.pop_front();
  return c;
}

std::uint8_t ScriptMachine::ReadKey() { return NextCharacter(); }

std::string ScriptMachine::ReadLine(std::size_t max) {
  // The keys a line takes are the window's: so a script means the same on
  // both, and a name never holds a control character.
  std::string line;
  for (;;) {
    std::uint8_t c = NextCharacter(line);
    if (c == '\r') break;
    if (c == 0) {
      NextCharacter(line);  // an extended key has no place in a line
    } else if (c == '\b') {
      if (!line.empty()) {
        line.pop_back();
        text_.RubOut();
      }
    } else if (c == 27) {
      for (; !line.empty(); line.pop_back()) text_.RubOut();
    } else if (c >= 0x20 && c != 0x7F && line.size() < max) {
      line += char(c);
      // On the screen as it is typed, so that a shot taken midway shows it.
      text_.Write(line.substr(line.size() - 1));
    }
  }
  text_.Write("\n");
  // Standard output shows the line as a terminal does once Enter is pressed.
  ConsoleWrite(line + "\n");
  return line;
}

}  // namespace ostrovan::pc
