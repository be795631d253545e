// The sprite editor as a web page. The editor runs as on the desktop, in the
// window backend drawing on the page's canvas, with the browser's in-memory
// file system as its disk. The page calls the functions below directly while
// the editor sleeps in its wait for input (never through ccall: a ccall made
// while main sleeps never returns in this emscripten). Everything the page
// needs to know about files and pictures it asks here, so that it parses no
// file format of its own and opens files exactly as the desktop reads them.
#include <SDL.h>
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "graph/file_check.h"
#include "level/level_converter.h"
#include "pc/window_machine.h"
#include "sprite/editor_state.h"
#include "sprite/graph_file.h"
#include "sprite/graph_store.h"
#include "sprite/main_loop.h"
#include "sprite/saved_state.h"
#include "sprite/title.h"
#include "tools/graphsheet.h"
#include "tools/sheet_files.h"
#include "web/page_keys.h"
#include "web/page_machine.h"
#include "web/page_status.h"
#include "web/page_view.h"
#include "web/page_work.h"

namespace {

using namespace ostrovan;

sprite::EditorState* g_editor = nullptr;
// What the editor last told the page about itself.
web::StatusWatch g_status;
pc::Machine* g_machine = nullptr;
// The pictures the user's own file holds, as far as the page knows: the
// editor's saved state goes back to them when a save of the editor's own
// (key S, Yes) could not be written there.
std::unique_ptr<sprite::Store> g_in_file;
// The pictures of the last save handed to the page, until it has written
// them where the user chose, and the number of that save.
std::unique_ptr<sprite::Store> g_handed;
int g_saves = 0;
// What the last call that answers with text answered; the page copies it
// out before it calls again.
std::string g_answer;

// The start of a file: enough to tell its kind, and a byte more than the
// longest of the kind, so that a longer file never passes for one.
bool ReadStart(const std::string& name, std::size_t longest, std::vector<std::uint8_t>& bytes) {
  return tools::ReadFileStart(HostDisk(), name, longest + 1, bytes) == NoError;
}
const std::size_t LongestGraphFile =
    std::max(graph_layout::MaxFileLength(graph_layout::LayoutFor(32)),
             graph_layout::MaxFileLength(graph_layout::LayoutFor(16)));

int GraphSheet(const std::vector<std::string>& args) {
  int status = RunProgramBody([&] { return tools::GraphSheet(HostDisk(), args); });
  ConsoleFlush();
  return status;
}

// True when `name` ends with `end` (given in capitals) in any letter case.
bool EndsWithFolded(const std::string& name, const std::string& end) {
  if (name.size() < end.size()) return false;
  const std::size_t from = name.size() - end.size();
  for (std::size_t i = 0; i < end.size(); ++i)
    if (FoldToUpper(name[from + i]) != end[i]) return false;
  return true;
}

// The graph file a sheet opens as: the sheet's name without ".png", given
// this editor's extension unless it names one already.
std::string SheetGraphName(std::string name) {
  if (EndsWithFolded(name, ".PNG")) name.resize(name.size() - 4);
  if (EndsWithFolded(name, ".D32") || EndsWithFolded(name, ".D16")) return name;
  return name + ".D" + std::to_string(sprite::GraphSize);
}

// The editor from a kept work: straight back to the editing screen, at the
// graph and cursor where the work was left, then on as a run goes on.
int ResumeEditor(sprite::EditorState& ed, pc::Machine& m, Disk& disk) {
  ed.GraphDisk = &disk;
  m.SetGraphicsMode();
  ed.Running = true;
  sprite::UpdateTitle(ed, m);
  sprite::EditingLoop(ed, m);
  sprite::LeaveEditing(ed);
  while (!sprite::SavePrompt(ed, m)) {
    sprite::StartEditing(ed, m);
    sprite::EditingLoop(ed, m);
    sprite::LeaveEditing(ed);
  }
  return 0;
}

// page_take_file in the file's directory.
int TakeFile(const char* name) {
  std::vector<std::uint8_t> bytes;
  if (!ReadStart(name, LongestGraphFile, bytes)) {
    g_answer = std::string(name) + " could not be read.";
    return 1;
  }
  g_answer.clear();
  if (tools::StartsAsPng(bytes)) {
    const std::string graphs = SheetGraphName(name);
    if (GraphSheet({"import", name, graphs, "--size", std::to_string(sprite::GraphSize)}) != 0)
      return 1;
    g_answer = graphs;
    return 0;
  }
  g_answer = graph_layout::GraphFileProblem(sprite::FileLayout, bytes, name);
  if (!g_answer.empty()) return 1;
  g_answer = name;
  return 0;
}

void Tell(const web::PageStatus& status) {
  const std::string json = web::StatusJson(status);
  EM_ASM(
      {
        if (Module.onEditorStatus) Module.onEditorStatus(UTF8ToString($0));
      },
      json.c_str());
}

// The page hears what changed, if anything.
void TellChanges() {
  if (g_editor)
    if (auto status = g_status.Next(*g_editor)) Tell(*status);
}

// The editor is about to wait: the page hears what changed, then that it
// waits.
void Waiting() {
  TellChanges();
  EM_ASM(if (Module.onEditorWait) Module.onEditorWait(););
}

}  // namespace

extern "C" {

// The facts the page builds its keys and its picture from (FactsJson).
EMSCRIPTEN_KEEPALIVE const char* page_facts() {
  g_answer = web::FactsJson();
  return g_answer.c_str();
}

// The text of the last answer.
EMSCRIPTEN_KEEPALIVE const char* page_answer() {
  return g_answer.c_str();
}

// Makes the file `name` in directory `dir`, as the user gave it, the graph
// file the editor opens: a graph file as it is, a PNG sheet through
// graphsheet's import (its graph file made beside it). 0 when the editor can
// open it, its name then the answer; otherwise the answer says why not
// (empty when graphsheet has said so on the console).
EMSCRIPTEN_KEEPALIVE int page_take_file(const char* dir, const char* name) {
  char here[4096];
  if (!getcwd(here, sizeof here) || chdir(dir) != 0) {
    g_answer = std::string(name) + " could not be read.";
    return 1;
  }
  const int refused = TakeFile(name);
  if (chdir(here) != 0) return 1;
  return refused;
}

// Writes the pictures as a save writes them to `name`, for the page to hand
// out. They count as saved only once the page has written them where the
// user chose (page_note_saved): a picker cancelled or a write refused leaves
// them unsaved. 0 or the DOS error number.
EMSCRIPTEN_KEEPALIVE int page_save(const char* name) {
  if (!g_editor) return FileNotFound;
  auto pictures = std::make_unique<sprite::Store>();
  sprite::CopyPictures(*g_editor, *pictures);
  const int error = sprite::SaveGraphFile(HostDisk(), sprite::RecordsOf(*pictures), name);
  if (error != NoError) return error;
  g_handed = std::move(pictures);
  ++g_saves;
  return NoError;
}

// The number of the last save page_save wrote, to name it to page_note_saved.
EMSCRIPTEN_KEEPALIVE int page_save_number() {
  return g_saves;
}

// Save number `save` has reached its file: its pictures count as saved, as
// after key S, and the title says what the save kept and left out. A later
// save begun meanwhile notes its own once it arrives.
EMSCRIPTEN_KEEPALIVE void page_note_saved(int save) {
  if (!g_editor || !g_handed || save != g_saves) return;
  sprite::NoteSaveOf(*g_editor, *g_handed);
  g_handed.reset();
  g_in_file = std::make_unique<sprite::Store>(g_editor->SavedPictures);
  if (g_editor->Running && g_machine) sprite::UpdateTitle(*g_editor, *g_machine);
  // The page hears of it at once, not at the editor's next wait.
  TellChanges();
}

// What the editor counts as saved is now in the user's file: the file it
// opened, once started, or the editor's own save once the page has written
// it there.
EMSCRIPTEN_KEEPALIVE void page_note_file() {
  if (g_editor) g_in_file = std::make_unique<sprite::Store>(g_editor->SavedPictures);
}

// The editor's own save could not be written where the user chose: the
// pictures count as the file holds them, unsaved where they differ.
EMSCRIPTEN_KEEPALIVE void page_save_lost() {
  if (!g_editor || !g_in_file) return;
  g_editor->SavedPictures = *g_in_file;
  g_editor->ShowSaveNote = false;
  ++g_editor->Changes;
  if (g_editor->Running && g_machine) sprite::UpdateTitle(*g_editor, *g_machine);
  // The page hears of it at once, not at the editor's next wait.
  TellChanges();
}

// Gives the work a new file name, as a Save as… does: the editor's own
// saves, the title and the status then name it. 0, or 1 when the name does
// not fit a file name.
EMSCRIPTEN_KEEPALIVE int page_rename(const char* name) {
  const std::string_view to(name);
  if (!g_editor || to.empty() || to.size() > ShortString::Capacity) return 1;
  g_editor->FileName = to;
  if (g_editor->Running && g_machine) sprite::UpdateTitle(*g_editor, *g_machine);
  // The page hears of it at once, not at the editor's next wait.
  TellChanges();
  return 0;
}

// Writes the whole work, every graph as the editor holds it, to `name`; 0 or
// the DOS error number.
EMSCRIPTEN_KEEPALIVE int page_keep_work(const char* name) {
  if (!g_editor) return FileNotFound;
  const std::vector<std::uint8_t> image = web::WorkImage(*g_editor);
  return HostDisk().ReplaceFile(name, image);
}

// 1 when the file `name` holds a work this editor can take back.
EMSCRIPTEN_KEEPALIVE int page_work_fits(const char* name) {
  std::vector<std::uint8_t> bytes;
  auto trial = std::make_unique<sprite::EditorState>();
  return ReadStart(name, web::WorkImageLength, bytes) && web::RestoreWork(bytes, *trial);
}

// The pictures as graphsheet's PNG sheet: both files, named as the user's,
// in directory `dir`, which the page empties first. graphsheet's exit
// status; its messages on the console.
EMSCRIPTEN_KEEPALIVE int page_export(const char* dir, const char* graphs, const char* sheet) {
  if (!g_editor) return 1;
  char here[4096];
  if (!getcwd(here, sizeof here) || chdir(dir) != 0) return 1;
  int status = sprite::SaveGraphFile(HostDisk(), sprite::PictureRecords(*g_editor), graphs);
  if (status == NoError)
    status = GraphSheet({"export", graphs, sheet, "--size", std::to_string(sprite::GraphSize)});
  if (chdir(here) != 0) return 1;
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

// The graph file's name; then, when the page brings back a kept work, the
// file that holds it.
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
  g_status = web::StatusWatch();
  int status = RunProgramBody([&] {
    auto window = pc::OpenWindowMachine(sprite::ProgramName());
    if (!window) return 1;
    auto view = std::make_unique<web::ViewMachine>(std::move(window));
    web::ViewMachine& shown = *view;
    web::PageMachine machine(std::move(view), [] { Waiting(); });
    auto ed = std::make_unique<sprite::EditorState>();
    g_editor = ed.get();
    g_machine = &machine;
    web::WatchView(ed.get(), &shown);
    const std::string name = argc > 1 ? argv[1] : "";
    std::vector<std::uint8_t> work;
    if (argc > 2 && ReadStart(argv[2], web::WorkImageLength, work) && web::RestoreWork(work, *ed)) {
      ed->FileName = name;
      return ResumeEditor(*ed, machine, HostDisk());
    }
    return sprite::RunEditor(*ed, machine, HostDisk(), name);
  });
  g_editor = nullptr;
  g_machine = nullptr;
  web::WatchView(nullptr, nullptr);
  ConsoleFlush();
  Tell(g_status.Ended());
  EM_ASM(
      {
        if (Module.onEditorEnd) Module.onEditorEnd($0);
      },
      status);
  return status;
}
