// The sprite editor as a web page. The editor runs as on the desktop, in the
// window backend drawing on the page's canvas, with the browser's in-memory
// file system as its disk. The page calls the functions below directly while
// the editor sleeps in its wait for input (never through ccall: a ccall made
// while main sleeps never returns in this emscripten).
#include <SDL.h>
#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "level/level_converter.h"
#include "pc/window_machine.h"
#include "sprite/editor_state.h"
#include "sprite/graph_file.h"
#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "sprite/title.h"
#include "tools/graphsheet.h"
#include "web/page_machine.h"

namespace {

using namespace ostrovan;

sprite::EditorState* g_editor = nullptr;

// The pictures as the user sees them (the graph being edited from the grid)
// as the bytes a save would write.
int WritePictures(const std::string& name) {
  static sprite::EditorState copy;
  if (!g_editor) return 6;
  copy = *g_editor;
  sprite::CopyPictures(*g_editor, copy.GraphStore);
  return sprite::SaveGraphFile(HostDisk(), copy, name);
}

std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> out;
  std::string s(text);
  for (std::size_t start = 0; start <= s.size();) {
    std::size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

extern "C" {

// The size this build edits, 32 or 16.
EMSCRIPTEN_KEEPALIVE int page_graph_size() {
  return sprite::GraphSize;
}

// Writes the current pictures as a graph file; 0 or a DOS error number.
EMSCRIPTEN_KEEPALIVE int page_write_pictures(const char* name) {
  return WritePictures(name);
}

// graphsheet with its arguments one a line; its exit status, its messages on
// the console as the desktop program prints them.
EMSCRIPTEN_KEEPALIVE int page_graphsheet(const char* args) {
  const std::vector<std::string> list = Lines(args);
  int status = RunProgramBody([&] { return tools::GraphSheet(HostDisk(), list); });
  ConsoleFlush();
  return status;
}

// ZAMBRIL on a level file in directory `dir`, run there as the desktop
// program is run in the file's directory; its exit status.
EMSCRIPTEN_KEEPALIVE int page_zambril(const char* dir, const char* name) {
  char here[4096];
  if (!getcwd(here, sizeof here) || chdir(dir) != 0) return 1;
  int status = RunProgramBody([&] {
    Disk& disk = HostDisk();
    level::LevelConverter lc(disk);
    return level::ConvertLevel(disk, lc, name);
  });
  ConsoleFlush();
  if (chdir(here) != 0) return 1;
  return status;
}

}  // extern "C"

int main(int argc, char** argv) {
  // The page's canvas takes the keys only once clicked, so that the rest of
  // the page keeps its own; drawing in software lets the page read the
  // canvas back.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Touch and pen reach the editor through the page (page_pointer), which
  // knows whether they paint or erase; SDL's own mouse made of a finger
  // would always paint.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  int status = RunProgramBody([&] {
    auto window = pc::OpenWindowMachine(sprite::ProgramName());
    if (!window) return 1;
    web::PageMachine machine(std::move(window),
                             [] { EM_ASM(if (Module.onEditorWait) Module.onEditorWait();); });
    auto ed = std::make_unique<sprite::EditorState>();
    g_editor = ed.get();
    return sprite::RunEditor(*ed, machine, HostDisk(), argc > 1 ? argv[1] : "");
  });
  g_editor = nullptr;
  ConsoleFlush();
  EM_ASM(
      {
        if (Module.onEditorEnd) Module.onEditorEnd($0);
      },
      status);
  return status;
}
