// Kernel costs: an idle frame of a busy scene, and finding objects by name.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bamboo {
namespace {

class Idler : public Component {
  BAMBOO_COMPONENT(Idler)
 public:
  static void RegisterMethods(auto& t) { t.Add("Tick", &Idler::Tick); }
  void Tick() {}
  Routine Sleep() { co_await Wait(1e9); }
};

void BuildScene(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) {
    GameObject* o = engine.CreateObject("Object" + std::to_string(i));
    auto* c = o->AddComponent<Idler>();
    c->StartRoutine("Sleep", c->Sleep());
    c->Invoke("Tick", 1e9);
  }
}

void BM_IdleFrame1000Objects(benchmark::State& state) {
  Engine engine;
  BuildScene(engine, 1000);
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);  // reach steady state
  long before = gAllocations.load();
  for (auto _ : state) engine.Step(1.0 / 60);
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrame1000Objects)->Unit(benchmark::kMicrosecond);

// The same scene where every component also has a (trivial) per-frame update.
class Updater : public Idler {
  BAMBOO_COMPONENT(Updater)
 public:
  void Update() override { ++frames; }
  long frames = 0;
};

void BM_Frame1000UpdatingObjects(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) {
    auto* c = engine.CreateObject("Object" + std::to_string(i))->AddComponent<Updater>();
    c->StartRoutine("Sleep", c->Sleep());
    c->Invoke("Tick", 1e9);
  }
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_Frame1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
  Engine engine;
  BuildScene(engine, static_cast<int>(state.range(0)));
  std::string name = "Object" + std::to_string(state.range(0) / 2);
  for (auto _ : state) benchmark::DoNotOptimize(engine.Find(name));
}
BENCHMARK(BM_FindByName)->Arg(100)->Arg(1000)->Arg(10000);

// Asking for the few components of one type among 2000 others, as each ray cast asks for the
// colliders and each frame for the cameras. Arg 0: the active ones (the engine's live list);
// Arg 1: active or not, which scans every component (what every question cost before).
class Lens : public Component {
  BAMBOO_COMPONENT(Lens)
};

void BM_FindObjectsOfTypeAmong2000(benchmark::State& state) {
  Engine engine;
  BuildScene(engine, 2000);
  for (int i = 0; i < 4; ++i) engine.CreateObject("Lens" + std::to_string(i))->AddComponent<Lens>();
  engine.Step(1.0 / 60);
  const bool includeInactive = state.range(0) == 1;
  for (auto _ : state) benchmark::DoNotOptimize(engine.FindObjectsOfType<Lens>(includeInactive));
}
BENCHMARK(BM_FindObjectsOfTypeAmong2000)->Arg(0)->Arg(1);

}  // namespace
}  // namespace bamboo

BENCHMARK_MAIN();
