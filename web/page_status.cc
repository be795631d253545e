/*
 * Turns the editor's state into the JSON status the page reads. StatusWatch::Next builds a
 * PageStatus from the editor and returns it only when it differs from the last one it gave. It
 * reuses the last saved state and left-out note while the editor's change count stays the same.
 * Ended marks the last status as ended, with no screen. StatusJson names the screen through
 * ScreenName and quotes each string through JsonString.
 */
#include "web/page_status.h"

#include <cstdio>

#include "sprite/graph_file.h"
#include "sprite/saved_state.h"
#include "sprite/title.h"

namespace ostrovan::web {

// An ended run is "ended" whatever its screen; Nothing falls out of the switch to "starting".
std::string_view ScreenName(sprite::Shown screen, bool ended) {
  if (ended) return "ended";
  switch (screen) {
    case sprite::Shown::StartDialog:
      return "start";
    case sprite::Shown::Editing:
      return "editing";
    case sprite::Shown::Help:
      return "help";
    case sprite::Shown::AllGraphs:
      return "all-graphs";
    case sprite::Shown::SaveQuestion:
      return "question";
    case sprite::Shown::Message:
      return "message";
    case sprite::Shown::Nothing:
      break;
  }
  return "starting";
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      // The escape is six characters plus the terminator, so eight bytes hold it.
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      // Other bytes go as they are: a file's name came from the page, as
      // UTF-8, and goes back to it so.
      out += c;
    }
  }
  return out + "\"";
}

std::string StatusJson(const PageStatus& status) {
  return "{\"screen\":" + JsonString(ScreenName(status.screen, status.ended)) +
         ",\"file\":" + JsonString(status.file) + ",\"graph\":" + std::to_string(status.graph) +
         ",\"modified\":" + (status.modified ? "true" : "false") +
         ",\"leftOut\":" + JsonString(status.left_out) +
         ",\"changes\":" + std::to_string(status.changes) + "}";
}

std::optional<PageStatus> StatusWatch::Next(const sprite::EditorState& ed) {
  PageStatus now;
  now.screen = ed.Showing;
  now.file = ed.FileName.Str();
  now.graph = ed.CurrentGraph;
  now.changes = ed.Changes;
  // The first call has no last status, so it always works out the saved state and the left-out
  // note.
  if (last_ && last_->changes == ed.Changes) {
    now.modified = last_->modified;
    now.left_out = last_->left_out;
  } else {
    now.modified = !sprite::PicturesSaved(ed);
    now.left_out = sprite::LeftOutNote(sprite::WhatASaveKeeps(sprite::PictureRecords(ed)));
  }
  // The comparison covers every field, so any difference is reported, even in the screen or cursor
  // graph alone.
  if (last_ && *last_ == now) return std::nullopt;
  last_ = now;
  return now;
}

PageStatus StatusWatch::Ended() {
  // Called before any Next, this gives a default status; it still names its screen "ended".
  PageStatus end = last_.value_or(PageStatus{});
  end.ended = true;
  end.screen = sprite::Shown::Nothing;
  last_ = end;
  return end;
}

}  // namespace ostrovan::web
