// A small program on the window machine alone, for the tests that drive a
// real window: it shows text, reads a line and keys, then in graphics mode
// shows a palette strip and paints where the mouse is clicked. It reports
// what it got on standard output, one line each, as the test's evidence.
//
//   text mode:     "Name: " and a line (reported "line TEXT"); then keys
//                  ("key N" or "key 0 N") until Enter; closing the window
//                  while the line is read is Ctrl-Break
//   graphics mode: pixel (0,0) index 15, pixel (319,199) index 12, palette
//                  index i in column 32+i of rows 184..199; the left button
//                  paints the 16x16 block under the pointer in 75, the right
//                  one in 6; mouse reads that differ from the last one are
//                  reported "mouse X Y B"; keys as above; Esc leaves, and
//                  so does closing the window (reported "close")
#include <cstdio>
#include <string>

#include "common/break.h"
#include "common/console.h"
#include "common/dos_error.h"
#include "pc/window_machine.h"

namespace {

using ostrovan::pc::Machine;
using ostrovan::pc::MouseState;

void Report(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Reads one key, both codes of an extended key, and reports it.
int ReadAndReportKey(Machine& m) {
  const int key = m.ReadKey();
  if (key != 0) {
    Report("key " + std::to_string(key));
    return key;
  }
  Report("key 0 " + std::to_string(m.ReadKey()));
  return 0;
}

void FillBlock(Machine& m, int x0, int y0, std::uint8_t colour) {
  for (int y = y0; y < y0 + 16; ++y) {
    for (int x = x0; x < x0 + 16; ++x) m.Screen()[y * ostrovan::pc::ScreenWidth + x] = colour;
  }
}

void DrawTestCard(Machine& m) {
  auto& s = m.Screen();
  s[0] = 15;
  s[199 * 320 + 319] = 12;
  for (int i = 0; i < 256; ++i) {
    for (int y = 184; y < 200; ++y) s[y * 320 + 32 + i] = static_cast<std::uint8_t>(i);
  }
}

int Probe(Machine& m) {
  m.ClearText();
  m.WriteText("Window probe\n");
  m.WriteText("Name: ");
  const std::string name = m.ReadLine(20);
  if (m.TakeClose()) {
    ostrovan::RaiseBreak();
    ostrovan::CheckBreak();
  }
  Report("line " + name);
  m.WriteText("Hello, " + name + "!\nKeys, Enter ends:\n");
  while (ReadAndReportKey(m) != 13) {
  }

  m.SetGraphicsMode();
  DrawTestCard(m);
  Report("graphics");
  MouseState last{-1, -1, -1};
  for (;;) {
    m.ShowMouse();
    while (!m.KeyPressed()) {
      const MouseState mouse = m.ReadMouse();
      if (mouse.x != last.x || mouse.y != last.y || mouse.buttons != last.buttons) {
        Report("mouse " + std::to_string(mouse.x) + " " + std::to_string(mouse.y) + " " +
               std::to_string(mouse.buttons));
        last = mouse;
      }
      const int x = mouse.x / 2 / 16 * 16, y = mouse.y / 16 * 16;
      if (y < 176 && (mouse.buttons == 1 || mouse.buttons == 2)) {
        m.HideMouse();
        FillBlock(m, x, y, mouse.buttons == 1 ? 75 : 6);
        m.ShowMouse();
      }
      m.WaitForInput();
    }
    m.HideMouse();
    if (m.TakeClose()) {
      Report("close");
      break;
    }
    if (ReadAndReportKey(m) == 27) break;
  }
  m.SetTextMode();
  m.WriteText("Bye\n");
  Report("bye");
  return 0;
}

}  // namespace

int main() {
  ostrovan::InstallBreakHandler();
  return ostrovan::RunProgramBody([] {
    auto machine = ostrovan::pc::OpenWindowMachine("window_probe");
    if (!machine) return 1;
    return Probe(*machine);
  });
}
