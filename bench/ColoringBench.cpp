// The coloring game's fill over a whole 512 x 512 page (the worst tap: no line stops it), beside a
// plain queue fill that checks its four neighbours pixel by pixel, in the same run.
#include <benchmark/benchmark.h>

#include <queue>
#include <utility>

#include "minigames/creative/coloring/model/FloodFill.h"

namespace bamboo::coloring {
namespace {

void BM_ColoringScanlineFillFullPage(benchmark::State& state) {
  PagePixels art(512, 512), picture = art;
  for (auto _ : state) {
    int n = FloodFill::AddPixelsAreaToList(picture, art, 256, 256, {1, 0.5f, 0.2f, 1}, PaintMode::Bucket);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_ColoringScanlineFillFullPage)->Unit(benchmark::kMillisecond);

void BM_ColoringPlainQueueFillFullPage(benchmark::State& state) {
  PagePixels art(512, 512), picture = art;
  const Color c{1, 0.5f, 0.2f, 1};
  for (auto _ : state) {
    std::vector<uint8_t> seen(512 * 512, 0);
    std::queue<std::pair<int, int>> q;
    q.push({256, 256});
    seen[256 * 512 + 256] = 1;
    while (!q.empty()) {
      auto [x, y] = q.front();
      q.pop();
      size_t k = size_t(y) * 512 + size_t(x);
      picture.pixels[k] = art.pixels[k] * c;
      const int nx[] = {x + 1, x - 1, x, x}, ny[] = {y, y, y + 1, y - 1};
      for (int i = 0; i < 4; ++i) {
        if (nx[i] < 0 || ny[i] < 0 || nx[i] >= 512 || ny[i] >= 512) continue;
        size_t j = size_t(ny[i]) * 512 + size_t(nx[i]);
        if (seen[j] || Mean(art.pixels[j]) <= FloodFill::kStopMean) continue;
        seen[j] = 1;
        q.push({nx[i], ny[i]});
      }
    }
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_ColoringPlainQueueFillFullPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bamboo::coloring
