// One frame of the house with the animated pet, game logic only (no drawing): the living room
// of scene 2 with the pet's animator, its idle decisions and a reaction now and then.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/services/KeyValueStore.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "platform/FileResources.h"

namespace bamboo {
namespace {

void BM_HouseFrameWithAnimatedPet(benchmark::State& state) {
  Engine engine;
  engine.SetService<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  Konstante::ResetToDefaults();
  KeyStore::UcitajListu();
  if (!engine.scenes().LoadBuildTable() || !engine.scenes().LoadSceneNow(2)) {
    state.SkipWithError("the house does not load");
    return;
  }
  auto* pet = engine.Find(KontrolaAnimacija::kObjectName)->GetComponent<KontrolaAnimacija>();
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);
  long frame = 0;
  for (auto _ : state) {
    // A belly tap every two seconds keeps a reaction, its sound and its return to idle going.
    if (++frame % 120 == 0) {
      Konstante::zabranaKlika = false;
      pet->KlikNaStomak();
    }
    engine.Step(1.0 / 60);
  }
  Konstante::ResetToDefaults();
}
BENCHMARK(BM_HouseFrameWithAnimatedPet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo
