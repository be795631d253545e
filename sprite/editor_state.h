// The sprite editor's state: the graph store, the edit grid, the copy buffer,
// the current graph, the keyboard cursor and what the main loop keeps beside
// them, with what keeps a day's work safe (the undo history, the pictures as
// the file holds them, the backup). One source serves both builds:
// SPRITE_GRAPH_SIZE (32 or 16) is given by the build and becomes GraphSize.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/text.h"

#ifndef SPRITE_GRAPH_SIZE
#error "SPRITE_GRAPH_SIZE must be set by the build (32 or 16)"
#endif

namespace ostrovan::sprite {

inline constexpr int GraphSize = SPRITE_GRAPH_SIZE;
static_assert(GraphSize == 32 || GraphSize == 16);
inline constexpr int RowBytes = GraphSize / 8;
inline constexpr int GraphCount = 256;
inline constexpr int GraphBytes = GraphSize * RowBytes;
inline constexpr int PlaneBytes = GraphSize * GraphCount;
inline constexpr int StoreBytes = RowBytes * PlaneBytes;

// N x N cells of 0 (clear) or 1 (set), column first: cell (x, y) at x * N + y.
using Grid = std::array<std::uint8_t, GraphSize * GraphSize>;
// The 256 graphs in the store's plane layout (graph_store.h).
using Store = std::array<std::uint8_t, StoreBytes>;

// Steps kept for undo; the oldest go beyond this.
inline constexpr std::size_t UndoSteps = 1024;

// One change to the pictures: the graphs it changed, as they were before
// and after it, and the graph being edited.
struct UndoStep {
  std::uint16_t Graph = 0;
  std::vector<std::uint8_t> Numbers;        // the graphs changed
  std::vector<std::uint8_t> Before, After;  // their records, GraphBytes each
};

struct UndoHistory {
  std::deque<UndoStep> Steps;
  std::size_t Done = 0;  // Steps before this can be undone; the rest redone
  // The step being made: the pictures and graph when it began.
  bool Open = false;
  Store Before{};
  std::uint16_t BeforeGraph = 0;
};

// Which of its screens the editor shows, set by each of its loops where it
// begins: a page beside the editor offers the keys of that screen.
enum class Shown : std::uint8_t {
  Nothing,       // not started yet, or ended
  StartDialog,   // the file name and "Press ENTER to start"
  Editing,       // the grid, the preview and the pointer
  Help,          // the help text, until Enter
  AllGraphs,     // a page of every graph at actual size, until a key
  SaveQuestion,  // "Save ? (Yes / No / Cancel)"
  Message,       // a failed save's error, until Enter
};

struct EditorState {
  // RowBytes planes, one per byte column; each holds N blocks (one per row)
  // of the 256 graphs' bytes. Reach it only through StoreByte().
  std::array<std::uint8_t, StoreBytes> GraphStore{};
  Grid EditGrid{};
  Grid CopyBuffer{};
  std::uint16_t CurrentGraph = 0;
  std::uint16_t CursorX = 0;
  std::uint16_t CursorY = 0;
  // What the last ReadMouse returned; 0 until the mouse is first read.
  std::uint16_t MouseX = 0;
  std::uint16_t MouseY = 0;
  std::uint16_t MouseButtons = 0;
  ShortString FileName;
  // The disk the graph file is loaded from and saved to; RunEditor sets it.
  Disk* GraphDisk = nullptr;
  bool Running = false;
  std::uint8_t Key = 0;
  Shown Showing = Shown::Nothing;
  // Moves with every key the editing loop acts on, every stroke that changes
  // a cell, every save and every leaving of the grid: whatever changes the
  // work (pictures, graph, cursor, what the file holds) moves it, so the
  // work needs looking at again only when it has moved.
  std::uint32_t Changes = 0;

  // The pictures as the file holds them: as loaded, then as last saved (a
  // save stops at the first empty graph, so the pictures after it are not
  // among them).
  Store SavedPictures{};
  // The title tells what the last save wrote until the pictures change from
  // those it wrote, which the note is worked out from.
  bool ShowSaveNote = false;
  Store PicturesAtSave{};
  // The file's previous bytes are kept as NAME.bak once a session.
  bool BackupKept = false;
  UndoHistory History;
};

inline std::uint8_t& Cell(Grid& grid, int x, int y) {
  return grid[x * GraphSize + y];
}
inline std::uint8_t Cell(const Grid& grid, int x, int y) {
  return grid[x * GraphSize + y];
}

}  // namespace ostrovan::sprite
