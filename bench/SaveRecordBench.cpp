// The saved-game record of a store with 1,000 keys: building it from the key index and encoding
// it, and decoding it again.
#include <benchmark/benchmark.h>

#include "core/state/ArrayStore.h"
#include "core/state/KeyStore.h"
#include "core/state/SaveRecordCodec.h"
#include "engine/kernel/Engine.h"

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

// The copy of every indexed key that a save makes.
PlayerPrefsData BuildRecord() {
  KeyStore::SacuvajCeluListu();
  PlayerPrefsData r;
  r.DeviceID = "Bench device";
  r.vremeFajla = "March 3rd, 2024 @ 14:05:09";
  for (const PrefsPodatak& e : KeyStore::listaItemaPrefs()) {
    if (e.tip == KeyStore::kTipString) {
      r.kljuceviString.push_back(e.key);
      r.vrednostiString.push_back(KeyStore::GetString(e.key));
    } else if (e.tip == KeyStore::kTipInt) {
      r.kljuceviInt.push_back(e.key);
      r.vrednostiInt.push_back(KeyStore::GetInt(e.key));
    } else if (e.tip == KeyStore::kTipFloat) {
      r.kljuceviFloat.push_back(e.key);
      r.vrednostiFloat.push_back(KeyStore::GetFloat(e.key));
    }
  }
  r.brojStringova = int(r.kljuceviString.size());
  r.brojIntova = int(r.kljuceviInt.size());
  r.brojFloatova = int(r.kljuceviFloat.size());
  return r;
}

void BM_BuildAndEncodeRecord1000Keys(benchmark::State& state) {
  Engine engine;
  FillStore();
  size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = SaveRecordCodec::Encode(BuildRecord());
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.counters["record_bytes"] = double(bytes);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_BuildAndEncodeRecord1000Keys)->Unit(benchmark::kMicrosecond);

void BM_DecodeRecord1000Keys(benchmark::State& state) {
  Engine engine;
  FillStore();
  const auto encoded = SaveRecordCodec::Encode(BuildRecord());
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
