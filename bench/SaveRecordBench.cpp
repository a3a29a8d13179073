// The saved-game record of a store with 1,000 keys: building it from the key index and encoding
// it, and decoding it again.
#include <benchmark/benchmark.h>

#include "core/state/ArrayStore.h"
#include "core/state/KeyStore.h"
#include "core/state/SaveLoadControll.h"
#include "core/state/SaveRecordCodec.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {
namespace {

// 1,000 keys as a long-played game has them: texts and typed arrays, numbers, meters.
void FillStore() {
  KeyStore::UcitajListu();
  for (int i = 0; i < 1000; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 5) {
      case 0: KeyStore::SetString("VremeCuvanja" + n, "March 3rd, 2024 @ 14:05:09"); break;
      case 1: ArrayStore::WriteBoolArray("boughtDnevna" + n, std::vector<bool>(40, true)); break;
      case 2:
      case 3: KeyStore::SetInt("brojKoinaZaLoadSave" + n, i * 37); break;
      case 4: KeyStore::SetFloat("EnergijaSobaIgra" + n, float(i) / 7); break;
    }
  }
}

// The copy of every indexed key that a save makes, as the save controller makes it (its line per
// key goes nowhere here).
void BM_BuildAndEncodeRecord1000Keys(benchmark::State& state) {
  Engine engine;
  // The controller loads the stored key index when it is made: before the keys are written.
  SaveLoadControll* save = engine.CreateObject("Komunikacija")->AddComponent<SaveLoadControll>();
  FillStore();
  const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = SaveRecordCodec::Encode(save->NapraviPodatke());
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  Log::SetSink(previous);
  state.counters["record_bytes"] = double(bytes);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_BuildAndEncodeRecord1000Keys)->Unit(benchmark::kMicrosecond);

void BM_DecodeRecord1000Keys(benchmark::State& state) {
  Engine engine;
  // The controller loads the stored key index when it is made: before the keys are written.
  SaveLoadControll* save = engine.CreateObject("Komunikacija")->AddComponent<SaveLoadControll>();
  FillStore();
  const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  const auto encoded = SaveRecordCodec::Encode(save->NapraviPodatke());
  Log::SetSink(previous);
  for (auto _ : state) {
    PlayerPrefsData r = SaveRecordCodec::Decode(encoded);
    benchmark::DoNotOptimize(r.vrednostiInt.data());
  }
  state.counters["record_bytes"] = double(encoded.size());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(encoded.size()));
}
BENCHMARK(BM_DecodeRecord1000Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo
