// A line renderer's drawing: one line of 200 points snaking over the screen (a finger's trail over
// a board), a round join at every point, drawn on the headless runner's offscreen surface.
#include <benchmark/benchmark.h>

#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "platform/SdlGraphics.h"

namespace bamboo {
namespace {

void BM_Line200Points(benchmark::State& state) {
  Engine engine;
  SdlGraphics* device = InstallOffscreenGraphics(engine, 540, 960);
  if (!device) {
    state.SkipWithError("no offscreen device");
    return;
  }
  GameObject* camObject = engine.CreateObject("Kamera");
  camObject->transform().setLocalPosition({0, 0, -10});
  Camera* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = 8;
  auto* line = engine.CreateObject("Linija")->AddComponent<LineRenderer>();
  // A snake over the board: ten runs of twenty points, to the right and back, 0.8 units apart.
  for (int i = 0; i < 200; ++i) {
    const int run = i / 20, at = run % 2 == 0 ? i % 20 : 19 - i % 20;
    line->positions.push_back({-4.2f + 8.4f * float(at) / 19, -7 + 0.8f * float(run) + 0.1f * float(i % 2), 0});
  }
  line->SetWidth(0.12f, 0.12f);
  line->SetColors({0.9f, 0.35f, 0.35f, 1}, {0.3f, 0.6f, 0.9f, 1});
  DrawContext ctx{*device, nullptr, cam->ViewToDevice() * cam->WorldToView() * line->transform().worldMatrix()};
  for (auto _ : state) line->Draw(ctx);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Line200Points)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo
