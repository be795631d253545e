// The editor's script parser with the fuzzer's bytes as the script. A fault
// is reported on a line the script has, nothing after it becomes a step, and
// every step it did take, written back as a script line, reads the same again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pc/script.h"

namespace {

using ostrovan::pc::ParsedScript;
using ostrovan::pc::ParseScript;
using ostrovan::pc::ScriptStep;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "sprite_script: %s\n", what);
    std::abort();
  }
}

// Lines as the parser counts them: a last line without its line end counts.
int LineCount(std::string_view text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

// One step as a script line. CR LF ends it, so that a CR that ends the
// step's own text is kept.
std::string Print(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Mouse:
      return "mouse " + std::to_string(step.mouse_x) + " " + std::to_string(step.mouse_y) + " " +
             std::to_string(step.mouse_buttons) + "\r\n";
    case ScriptStep::Shot:
      return "shot " + step.file + "\r\n";
    case ScriptStep::Title:
      return "title " + step.file + "\r\n";
    case ScriptStep::Close:
      return "close\r\n";
    case ScriptStep::Keys:
      break;
  }
  const std::string& k = step.keys;
  if (k.size() == 1) return "key code " + std::to_string(std::uint8_t(k[0])) + "\r\n";
  if (k.size() == 2 && k[0] == '\0')
    return "key ext " + std::to_string(std::uint8_t(k[1])) + "\r\n";
  Check(!k.empty() && k.back() == '\r', "a step delivers keys no script line gives");
  return "line " + k.substr(0, k.size() - 1) + "\r\n";
}

bool Same(const ScriptStep& a, const ScriptStep& b) {
  return a.kind == b.kind && a.keys == b.keys && a.mouse_x == b.mouse_x && a.mouse_y == b.mouse_y &&
         a.mouse_buttons == b.mouse_buttons && a.file == b.file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = LineCount(text);
  ParsedScript script = ParseScript(text);

  if (script.bad_line) {
    Check(script.bad_line >= 1 && script.bad_line <= lines,
          "the bad line is not a line of the script");
    Check(!script.problem.empty(), "a bad line with no word on what is wrong");
  } else {
    Check(script.problem.empty(), "a problem named with no bad line");
  }
  int last = 0;
  std::string printed;
  for (const ScriptStep& step : script.steps) {
    Check(step.line > last && step.line <= lines, "step line numbers out of order or past the end");
    Check(!script.bad_line || step.line < script.bad_line,
          "a step taken from the bad line or after it");
    last = step.line;
    if (step.kind == ScriptStep::Mouse)
      Check(step.mouse_x >= 0 && step.mouse_x <= 65535 && step.mouse_y >= 0 &&
                step.mouse_y <= 65535 && step.mouse_buttons >= 0 && step.mouse_buttons <= 65535,
            "a mouse value out of range");
    if (step.kind == ScriptStep::Shot || step.kind == ScriptStep::Title)
      Check(!step.file.empty(), "a shot or title without a file name");
    printed += Print(step);
  }

  ParsedScript again = ParseScript(printed);
  Check(again.bad_line == 0, "a step written back does not read");
  Check(again.steps.size() == script.steps.size(), "written back, the steps are not as many");
  for (std::size_t i = 0; i < again.steps.size(); ++i) {
    Check(Same(again.steps[i], script.steps[i]), "a step written back reads differently");
    Check(again.steps[i].line == int(i) + 1, "written back, a step is on the wrong line");
  }
  return 0;
}
