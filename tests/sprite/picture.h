// Pictures for the editor's tests: a set of pixels, turned into grids and
// into the bytes of a graph record without the editor's own code.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sprite/editor_state.h"

namespace ostrovan::sprite {

using Picture = std::set<std::pair<int, int>>;  // the (x, y) of every set pixel

inline Grid GridOf(const Picture& p) {
  Grid g{};
  for (auto [x, y] : p) g[x * GraphSize + y] = 1;
  return g;
}

inline Picture PictureOf(const Grid& g) {
  Picture p;
  for (int x = 0; x < GraphSize; ++x)
    for (int y = 0; y < GraphSize; ++y)
      if (g[x * GraphSize + y]) p.insert({x, y});
  return p;
}

// The graph record: rows top first, byte columns left first, bit 7 leftmost.
inline std::string RecordOf(const Picture& p) {
  std::string bytes(GraphSize * GraphSize / 8, '\0');
  for (auto [x, y] : p) bytes[y * (GraphSize / 8) + x / 8] |= char(0x80 >> (x % 8));
  return bytes;
}

// A graph file as the editor writes it, graph 0 first.
inline std::string GraphFileOf(const std::vector<Picture>& graphs) {
  std::string bytes(GraphSize == 32 ? 128 : 0, '\0');
  for (const Picture& p : graphs) bytes += RecordOf(p);
  return bytes;
}

// An L-shaped picture with no symmetry, so that every turn and flip shows.
inline Picture Asymmetric() {
  constexpr int N = GraphSize;
  return {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {N - 1, 0}, {5, N - 1}, {N - 2, N - 3}};
}

}  // namespace ostrovan::sprite
