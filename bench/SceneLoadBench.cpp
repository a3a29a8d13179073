// Loading the house: its scene file and the prefabs it is composed of, built and woken.
#include <benchmark/benchmark.h>

#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"

namespace bamboo {
namespace {

void BM_LoadHouseScene(benchmark::State& state) {
  const std::string file = std::string(BAMBOO_RESOURCE_DIR) + "/scenes/02.json";
  for (auto _ : state) {
    Konstante::ResetToDefaults();
    Engine engine;
    if (!engine.scenes().LoadSceneFile(file)) state.SkipWithError("the house did not load");
  }
  Konstante::ResetToDefaults();
}
BENCHMARK(BM_LoadHouseScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bamboo
