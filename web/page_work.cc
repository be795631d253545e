/*
 * Packs the editor's work into a fixed-length byte image and back. The image holds a four-byte
 * mark, the graph size byte, and three little-endian 16-bit words (graph, cursor X, cursor Y). The
 * store, the edit grid and the saved pictures follow as raw bytes. RestoreWork checks the length,
 * mark, size and ranges before it writes anything, so a rejected image leaves the editor as it
 * was.
 */
#include "web/page_work.h"

#include <algorithm>
#include <array>

namespace ostrovan::web {
namespace {

using sprite::GraphSize;

constexpr std::array<std::uint8_t, 4> Mark = {'O', 'W', 'K', '1'};
// The header is 4 + 1 + 6 = 11 bytes; WorkHead must agree, or Take would start at the wrong place.
static_assert(WorkHead == Mark.size() + 1 + 3 * 2);

// Low byte first: 300 (0x012C) is written as 0x2C, 0x01.
void PutWord(std::vector<std::uint8_t>& out, std::uint16_t word) {
  out.push_back(std::uint8_t(word & 0xFF));
  out.push_back(std::uint8_t(word >> 8));
}

std::uint16_t Word(std::span<const std::uint8_t> in, std::size_t at) {
  return std::uint16_t(in[at] | (in[at + 1] << 8));
}

template <typename Block>
void Put(std::vector<std::uint8_t>& out, const Block& block) {
  out.insert(out.end(), block.begin(), block.end());
}

template <typename Block>
std::size_t Take(std::span<const std::uint8_t> in, std::size_t at, Block& block) {
  // No bounds check here; it relies on RestoreWork having checked the total length. It returns the
  // offset just past the block.
  std::copy_n(in.begin() + std::ptrdiff_t(at), block.size(), block.begin());
  return at + block.size();
}

}  // namespace

std::vector<std::uint8_t> WorkImage(const sprite::EditorState& ed) {
  std::vector<std::uint8_t> out(Mark.begin(), Mark.end());
  out.reserve(WorkImageLength);
  out.push_back(std::uint8_t(GraphSize));
  PutWord(out, ed.CurrentGraph);
  PutWord(out, ed.CursorX);
  PutWord(out, ed.CursorY);
  Put(out, ed.GraphStore);
  Put(out, ed.EditGrid);
  Put(out, ed.SavedPictures);
  return out;
}

bool RestoreWork(std::span<const std::uint8_t> image, sprite::EditorState& ed) {
  if (image.size() != WorkImageLength || !std::equal(Mark.begin(), Mark.end(), image.begin()) ||
      image[Mark.size()] != GraphSize)
    return false;
  const std::uint16_t graph = Word(image, Mark.size() + 1);
  const std::uint16_t x = Word(image, Mark.size() + 3);
  const std::uint16_t y = Word(image, Mark.size() + 5);
  // Every check comes before the first assignment, which is what keeps `ed` untouched on false.
  if (graph >= sprite::GraphCount || x >= GraphSize || y >= GraphSize) return false;
  ed.CurrentGraph = graph;
  ed.CursorX = x;
  ed.CursorY = y;
  // The blocks are read back in the order WorkImage wrote them.
  std::size_t at = Take(image, WorkHead, ed.GraphStore);
  at = Take(image, at, ed.EditGrid);
  Take(image, at, ed.SavedPictures);
  return true;
}

}  // namespace ostrovan::web
