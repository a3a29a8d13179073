// Frames shaped like the game's own: a scene of mostly inactive components, the real house stepped
// headless and drawn, the age screen, a big opaque fill, and the start-up to the first frame. The
// drawn house frame is timed against a plain SDL fill of the same pixel volume in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Presentation.h"
#include "platform/PlatformServices.h"
#include "platform/SdlGraphics.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// --- a scene shaped like the house: 1,000 components, a tenth of them on active objects ---

class Mirno : public Component {
  BAMBOO_COMPONENT(Mirno)
};
class Azurira : public Component {
  BAMBOO_COMPONENT(Azurira)
 public:
  void Update() override { ++frames; }
  long frames = 0;
};
class Kasni : public Component {
  BAMBOO_COMPONENT(Kasni)
 public:
  void LateUpdate() override { ++frames; }
  long frames = 0;
};
class Fiksno : public Component {
  BAMBOO_COMPONENT(Fiksno)
 public:
  void FixedUpdate() override { ++steps; }
  long steps = 0;
};

void BM_HouseShapedSceneFrame(benchmark::State& state) {
  Engine engine;
  // 25 rooms of 10 objects with 4 components each; only the first room and a few panels are on.
  for (int room = 0; room < 25; ++room) {
    GameObject* r = engine.CreateObject("Soba" + std::to_string(room));
    for (int i = 0; i < 10; ++i) {
      GameObject* o = engine.CreateObject("Deo" + std::to_string(i), r);
      o->AddComponent<Mirno>();
      o->AddComponent<Azurira>();
      o->AddComponent<Kasni>();
      o->AddComponent<Fiksno>();
    }
    r->SetActive(room < 2 || room == 10);
  }
  // 30 active objects, 120 components: a little over a tenth; turn 5 objects of room 10 off.
  for (int i = 0; i < 5; ++i) engine.Find("Soba10")->children()[static_cast<size_t>(i)]->SetActive(false);
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_HouseShapedSceneFrame)->Unit(benchmark::kMicrosecond);

// --- the real game ---

struct GameRig {
  fs::path dir = fs::temp_directory_path() / ("bamboo-bench-house-" + std::to_string(::getpid()));
  std::unique_ptr<Engine> engine;

  explicit GameRig(bool drawing = true) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine = std::make_unique<Engine>();
    InstallPlatformServices(*engine, dir, 7);
    engine->time().SetNow(*DateTime::ParseIso("2026-06-01T10:00:00"));
    if (drawing) InstallOffscreenGraphics(*engine, 540, 960);
  }
  ~GameRig() {
    engine.reset();
    fs::remove_all(dir);
  }
  bool Load(int index) { return engine->scenes().LoadBuildTable() && engine->scenes().LoadSceneNow(index); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Step(1.0 / 60);
  }
};

// Log lines of the game would be timed too; the benchmarks keep them out of the figures.
struct QuietLog {
  Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  ~QuietLog() { Log::SetSink(previous); }
};

// Arg 0 mixes the sound of every frame, as a run with --audio-out does; Arg 1 only moves the
// sounds on, as the headless runner does when nobody listens.
void BM_HeadlessHouseFrame(benchmark::State& state) {
  QuietLog quiet;
  GameRig rig(false);
  AudioSystem::Of(*rig.engine).MixOnlyWhenAsked(state.range(0) == 1);
  if (!rig.Load(2)) {
    state.SkipWithError("the house does not load");
    return;
  }
  rig.Run(2);
  for (auto _ : state) rig.engine->Step(1.0 / 60);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessHouseFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AgeScreenFrame(benchmark::State& state) {
  QuietLog quiet;
  GameRig rig(false);
  if (!rig.Load(0)) {
    state.SkipWithError("the entry scene does not load");
    return;
  }
  rig.Run(8);  // past the intro, onto the age list
  for (auto _ : state) rig.engine->Step(1.0 / 60);
}
BENCHMARK(BM_AgeScreenFrame)->Unit(benchmark::kMicrosecond);

// Forwards to the real device and adds up the pixels each call covers (its bounds on the screen).
class PixelCounter : public GraphicsDevice {
 public:
  explicit PixelCounter(GraphicsDevice& d) : d_(d) {}
  long pixels = 0;
  int width() const override { return d_.width(); }
  int height() const override { return d_.height(); }
  void Clear(Color c) override {
    pixels += long(width()) * height();
    d_.Clear(c);
  }
  void SetClip(IntRect r) override {
    clip_ = r.width > 0 && r.height > 0 ? r : IntRect{0, 0, width(), height()};
    d_.SetClip(r);
  }
  void FillRect(IntRect r, Color c) override {
    Add(float(r.x), float(r.y), float(r.x + r.width), float(r.y + r.height));
    d_.FillRect(r, c);
  }
  void DrawTriangles(TextureHandle t, const Vertex2D* v, int n, const int* idx, int ni) override {
    if (n > 0) {
      float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
      for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
      }
      Add(x0, y0, x1, y1);
    }
    d_.DrawTriangles(t, v, n, idx, ni);
  }
  TextureInfo Texture(const std::string& p) override { return d_.Texture(p); }
  GlyphImage Glyph(std::string_view f, int s, char32_t c) override { return d_.Glyph(f, s, c); }
  TextureInfo ShapeMask(ShapeKind k, int w, int h, int r) override { return d_.ShapeMask(k, w, h, r); }
  bool SavePng(const std::string& p) override { return d_.SavePng(p); }
  void Present() override { d_.Present(); }

 private:
  void Add(float x0, float y0, float x1, float y1) {
    float cx0 = std::max(x0, float(clip_.x)), cy0 = std::max(y0, float(clip_.y));
    float cx1 = std::min(x1, float(clip_.x + clip_.width)), cy1 = std::min(y1, float(clip_.y + clip_.height));
    if (cx1 > cx0 && cy1 > cy0) pixels += std::lround((cx1 - cx0) * (cy1 - cy0));
  }
  GraphicsDevice& d_;
  IntRect clip_{0, 0, 540, 960};
};

// The floor for a frame: a small SDL program on the same kind of surface that clears it and fills
// opaque rectangles until it has covered `pixels` pixels.
struct ReferenceFrame {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ReferenceFrame() { SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE); }
  ~ReferenceFrame() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Draw(long pixels) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    long left = pixels - 540L * 960;
    for (int i = 0; left > 0; ++i) {
      int rows = int(std::min<long>(960, (left + 539) / 540));
      SDL_SetRenderDrawColor(renderer, Uint8(40 + i * 13), 160, 90, 255);
      SDL_Rect r{0, 0, 540, rows};
      SDL_RenderFillRect(renderer, &r);
      left -= 540L * rows;
    }
  }
};

void BM_DrawnHouseFrameVsReference(benchmark::State& state) {
  QuietLog quiet;
  GameRig rig;
  if (!rig.Load(2)) {
    state.SkipWithError("the house does not load");
    return;
  }
  rig.Run(2);
  Presentation& p = Presentation::Of(*rig.engine);
  auto* dev = rig.engine->Service<GraphicsDevice>();
  PixelCounter counter(*dev);
  p.Render(&counter);  // pictures, masks and glyphs are made on the first frame
  const long pixels = counter.pixels;
  ReferenceFrame reference;
  double house = 0, floor = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    p.Render(dev);
    auto t1 = Clock::now();
    reference.Draw(pixels);
    auto t2 = Clock::now();
    house += std::chrono::duration<double>(t1 - t0).count();
    floor += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pixels"] = static_cast<double>(pixels);
  state.counters["house_ms"] = house / n * 1e3;
  state.counters["reference_ms"] = floor / n * 1e3;
  state.counters["ratio"] = floor > 0 ? house / floor : 0;
}
BENCHMARK(BM_DrawnHouseFrameVsReference)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpaqueFill2Megapixels(benchmark::State& state) {
  Engine engine;
  auto* dev = InstallOffscreenGraphics(engine, 1920, 1080);
  if (!dev) {
    state.SkipWithError("no offscreen device");
    return;
  }
  for (auto _ : state) dev->FillRect({0, 0, 1920, 1080}, {0.55f, 0.8f, 0.45f, 1});
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_OpaqueFill2Megapixels)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame of the entry scene, as `bamboo --headless` starts.
void BM_StartupToFirstFrameHeadless(benchmark::State& state) {
  QuietLog quiet;
  for (auto _ : state) {
    GameRig rig;
    if (!rig.Load(0)) {
      state.SkipWithError("the entry scene does not load");
      return;
    }
    rig.engine->Step(1.0 / 60);
    Presentation::Of(*rig.engine).Render();
  }
}
BENCHMARK(BM_StartupToFirstFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bamboo
