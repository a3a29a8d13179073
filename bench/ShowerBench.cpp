// One frame of the shower in the real house: the shower head held over a pet covered in foam, the
// water running (its drops tested against every blob), stepped alone or stepped and drawn on the
// offscreen surface.
// Blobs the water pops are put back between timed frames, so every frame has 60 to 100 of them.
// The tilted run turns every blob, as a room with turned shapes draws them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "platform/PlatformServices.h"
#include "platform/SdlGraphics.h"
#include "rooms/shower/TusiranjeSoba.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

struct Kupanje {
  fs::path dir = fs::temp_directory_path() / ("bamboo-bench-shower-" + std::to_string(::getpid()));
  std::unique_ptr<Engine> engine;
  TusiranjeSoba* soba = nullptr;
  ParticleSystem* voda = nullptr;
  GameObject* sapun = nullptr;
  int frame = 0;

  explicit Kupanje(bool crta) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine = std::make_unique<Engine>();
    InstallPlatformServices(*engine, dir, 7);
    engine->time().SetNow(*DateTime::ParseIso("2026-06-01T10:00:00"));
    if (crta) InstallOffscreenGraphics(*engine, 540, 960);
  }
  ~Kupanje() {
    engine.reset();
    fs::remove_all(dir);
  }
  bool Otvori() {
    if (!engine->scenes().LoadBuildTable() || !engine->scenes().LoadSceneNow(2)) return false;
    for (int i = 0; i < 120; ++i) engine->Step(1.0 / 60);
    GameObject* hub = engine->Find("KontrolaProtokaKrozEkrane");
    if (!hub) return false;
    hub->SendMessage("UpaliKupanjeSobu");
    engine->Step(1.0 / 60);
    GameObject* s = engine->Find("9Kupanje2d");
    GameObject* v = engine->Find("TUSSS");
    sapun = engine->Find("Sapunce");
    if (!s || !v || !sapun) return false;
    soba = s->GetComponent<TusiranjeSoba>();
    Dopuni();
    // The finger takes the shower head and holds it over the pet.
    Camera* kamera = engine->Find("Main Camera")->GetComponent<Camera>();
    const Vec3 tus = kamera->WorldToScreenPoint(v->transform().position());
    Input::Of(*engine).QueuePointerDown({tus.x, tus.y});
    engine->Step(1.0 / 60);
    voda = engine->Find("VodaTus")->GetComponent<ParticleSystem>();
    const Vec3 iznad = kamera->WorldToScreenPoint({0, 1.2f, 0});
    Input::Of(*engine).QueuePointerMove({iznad.x, iznad.y});
    for (int i = 0; i < 90; ++i) engine->Step(1.0 / 60);  // the water reaches its steady flow
    return soba && voda;
  }
  bool nagnuto = false;
  // Covers the pet with foam again, up to the holder's limit.
  void Dopuni() {
    for (int i = 0; soba->BrojPena() < TusiranjeSoba::kMaxPena; ++i) {
      sapun->transform().setPosition({-1.7f + 0.34f * float(i % 11), -4.3f + 0.55f * float((i / 11) % 11), -2});
      soba->NapraviPenu();
    }
    if (!nagnuto || !soba->drzacPene) return;
    int i = 0;
    for (GameObject* pena : soba->drzacPene->children()) pena->transform().setLocalEulerAngles({0, 0, float(17 + 23 * i++)});
  }
};

struct QuietLog {
  Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  ~QuietLog() { Log::SetSink(previous); }
};

void ShowerFrame(benchmark::State& state, bool crta, bool nagnuto = false) {
  QuietLog quiet;
  Kupanje k(crta);
  k.nagnuto = nagnuto;
  if (!k.Otvori()) {
    state.SkipWithError("the shower does not open");
    return;
  }
  long pene = 0, kapi = 0;
  Presentation& slika = Presentation::Of(*k.engine);
  if (crta) slika.Render();  // pictures, masks and glyphs are made on the first frame
  for (auto _ : state) {
    k.engine->Step(1.0 / 60);
    if (crta) slika.Render();
    pene += k.soba->BrojPena();
    kapi += long(k.voda->particles().size());
    if (k.soba->BrojPena() < 60) {
      state.PauseTiming();
      k.Dopuni();
      state.ResumeTiming();
    }
  }
  const double n = double(state.iterations());
  state.counters["blobs"] = double(pene) / n;
  state.counters["drops"] = double(kapi) / n;
}

void BM_ShowerFrame(benchmark::State& state) { ShowerFrame(state, true); }
BENCHMARK(BM_ShowerFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowerFrameTiltedFoam(benchmark::State& state) { ShowerFrame(state, true, true); }
BENCHMARK(BM_ShowerFrameTiltedFoam)->Unit(benchmark::kMicrosecond);

void BM_ShowerFrameHeadless(benchmark::State& state) { ShowerFrame(state, false); }
BENCHMARK(BM_ShowerFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo
