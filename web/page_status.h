// What the editor tells the page about itself as it waits: the screen it
// shows, the file, the graph, whether the pictures are saved, the graphs a
// save now would leave out and its count of changes. The page shows and
// keeps the work from these; it reads nothing off the title or the canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sprite/editor_state.h"

namespace ostrovan::web {

struct PageStatus {
  sprite::Shown screen = sprite::Shown::Nothing;
  std::string file;
  int graph = 0;
  bool modified = false;
  std::string left_out;  // as the title says it; empty when a save keeps all
  std::uint32_t changes = 0;
  bool ended = false;

  bool operator==(const PageStatus&) const = default;
};

// The screen's name as the page knows it: "start", "editing", "help",
// "all-graphs", "question", "message"; "ended" once the run is over.
std::string_view ScreenName(sprite::Shown screen, bool ended);

// A JSON object: {"screen", "file", "graph", "modified", "leftOut", "changes"}.
std::string StatusJson(const PageStatus& status);

// Follows one editor through its waits. What costs a look at every picture
// (saved or not, what a save leaves out) is worked out again only when the
// editor's count of changes has moved, not at every pointer move.
class StatusWatch {
 public:
  // The status as it is now, when it differs from the one last given.
  std::optional<PageStatus> Next(const sprite::EditorState& ed);
  // The last status, the run ended.
  PageStatus Ended();

 private:
  std::optional<PageStatus> last_;
};

// A string as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace ostrovan::web
