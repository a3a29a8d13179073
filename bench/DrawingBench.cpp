// Drawing cost: one frame of 500 sprites and 100 texts on the offscreen software surface that the
// headless runner and screenshots use.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "platform/SdlGraphics.h"

namespace bamboo {
namespace {

// range(0): the sprites' turn in degrees (0: upright).
void BM_DrawFrame500Sprites100Texts(benchmark::State& state) {
  Engine engine;
  if (!InstallOffscreenGraphics(engine, 540, 960)) {
    state.SkipWithError("no offscreen device");
    return;
  }
  GameObject* cam = engine.CreateObject("Kamera");
  cam->transform().setLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 8;
  const ShapeKind shapes[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Ellipse};
  for (int i = 0; i < 500; ++i) {
    GameObject* o = engine.CreateObject("Sprite" + std::to_string(i));
    o->transform().setLocalPosition({-4 + (i % 20) * 0.42f, -7.5f + (i / 20) * 0.6f, 0});
    o->transform().setLocalEulerAngles({0, 0, float(state.range(0) * (i % 7))});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->shape = shapes[i % 3];
    s->size = {0.8f, 0.8f};
    s->color = {0.2f + (i % 5) * 0.15f, 0.5f, 0.9f - (i % 7) * 0.1f, 0.9f};
    s->sortingOrder = i % 4;
  }
  for (int i = 0; i < 100; ++i) {
    GameObject* o = engine.CreateObject("Text" + std::to_string(i));
    o->transform().setLocalPosition({-4, -7.5f + i * 0.15f, -1});
    auto* t = o->AddComponent<TextMesh>();
    t->text = "Tekst broj " + std::to_string(i) + ": panda";
    t->fontSize = 32;
    t->characterSize = 0.1f;
    t->sortingOrder = 10;
  }
  Presentation& p = Presentation::Of(engine);
  p.Render();  // glyph pictures are made once, on the first frame
  for (auto _ : state) benchmark::DoNotOptimize(p.Render());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawFrame500Sprites100Texts)->Arg(0)->Arg(13)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bamboo
