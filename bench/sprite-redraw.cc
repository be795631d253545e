// One full redraw of the editing screen (grid, preview, cursor block) into
// the frame buffer, as the editor does after every key. Target: well under
// 50 microseconds, so that redrawing never shows.
#include <benchmark/benchmark.h>

#include <memory>

#include "sprite/editor_state.h"
#include "sprite/graph_store.h"
#include "sprite/screen.h"

namespace {

using namespace ostrovan::sprite;

void BM_RedrawEditScreen(benchmark::State& state) {
  auto ed = std::make_unique<EditorState>();
  for (int i = 0; i < GraphSize * GraphSize; ++i) ed->EditGrid[i] = (i * 37 + i / 5) % 3 == 0;
  PackGraph(*ed, 0);
  ed->CursorX = 3;
  ed->CursorY = 7;
  auto screen = std::make_unique<FrameBuffer>();
  for (auto _ : state) {
    DrawEditScreen(*ed, *screen);
    benchmark::DoNotOptimize(screen->data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawEditScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
