// Pixel work on 512 x 512 pictures, as the coloring pages and the nail salon do it: a render
// texture's picture read back from its device and into a texture, and a whole texture's pixels
// read, written and applied (to the screen's device, by name).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "platform/SdlGraphics.h"

namespace bamboo {
namespace {

// A page camera with a few shapes, drawing into a 512 x 512 render texture.
struct Page {
  Engine engine;
  Camera* camera = nullptr;
  bool ok = false;
  Page() {
    if (!InstallOffscreenGraphics(engine, 540, 960)) return;
    GameObject* o = engine.CreateObject("PageCamera");
    o->transform().setLocalPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    camera->targetTexture = "Bojanka/Stranica";
    camera->targetWidth = camera->targetHeight = 512;
    for (int i = 0; i < 8; ++i) {
      auto* s = engine.CreateObject("Oblik")->AddComponent<SpriteRenderer>();
      s->shape = i % 2 ? ShapeKind::Ellipse : ShapeKind::Rectangle;
      s->size = {2 + 0.3f * i, 1.5f};
      s->color = {0.1f * i, 0.5f, 1 - 0.1f * i, 1};
      s->transform().setLocalPosition({-3 + i * 0.8f, -3 + i * 0.7f, 0});
    }
    engine.Step(1.0 / 60);
    ok = Textures::Of(engine).FindRenderPicture("Bojanka/Stranica") != nullptr;
  }
};

// The device's picture after a drawing, read back as the render texture keeps it.
void BM_RenderTexture512ReadBack(benchmark::State& state) {
  Page page;
  if (!page.ok) return state.SkipWithError("no render texture");
  auto device = page.engine.Service<GraphicsDevice>()->CreateOffscreen(512, 512);
  device->Clear({0.2f, 0.4f, 0.6f, 1});
  for (auto _ : state) benchmark::DoNotOptimize(device->ReadPixels());
}
BENCHMARK(BM_RenderTexture512ReadBack)->Unit(benchmark::kMicrosecond);

// The render texture's pixels into a texture of the same size (the flatten step's read).
void BM_RenderTexture512IntoTexture(benchmark::State& state) {
  Page page;
  if (!page.ok) return state.SkipWithError("no render texture");
  const RenderPicture& rt = *Textures::Of(page.engine).FindRenderPicture("Bojanka/Stranica");
  Texture2D copy(512, 512);
  for (auto _ : state) {
    copy.ReadPixels(rt, {0, 0, 512, 512}, 0, 0);
    benchmark::DoNotOptimize(copy.image().pixels().data());
  }
}
BENCHMARK(BM_RenderTexture512IntoTexture)->Unit(benchmark::kMicrosecond);

// A whole frame of the page camera: drawing, read-back and hand-over to the screen's device.
void BM_RenderTexture512Frame(benchmark::State& state) {
  Page page;
  if (!page.ok) return state.SkipWithError("no render texture");
  for (auto _ : state) benchmark::DoNotOptimize(page.camera->Render());
}
BENCHMARK(BM_RenderTexture512Frame)->Unit(benchmark::kMicrosecond);

// Every pixel read, changed and written back, then applied. range(0): 1 for 8-bit colours, 0 for
// float colours.
void BM_Texture512GetSetApply(benchmark::State& state) {
  Engine engine;
  if (!InstallOffscreenGraphics(engine, 540, 960)) return state.SkipWithError("no offscreen device");
  std::shared_ptr<Texture2D> tex = Textures::Of(engine).CreateTexture("Bojanka/Slika", 512, 512);
  tex->Apply();
  const bool bytes = state.range(0) == 1;
  for (auto _ : state) {
    if (bytes) {
      std::vector<Rgba> px = tex->GetPixels32();
      for (Rgba& p : px) p.r = static_cast<uint8_t>(p.r + 1);
      tex->SetPixels32(px);
    } else {
      std::vector<Color> px = tex->GetPixels();
      for (Color& p : px) p.r = p.r < 0.5f ? 1 : 0;
      tex->SetPixels(px);
    }
    tex->Apply();
  }
}
BENCHMARK(BM_Texture512GetSetApply)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo
