// The preferences store on disk: a burst of writes with its one commit, a read from the cache, the
// opening of a player's store (every value checked against its kind), the start's repair of a
// key index that lacks every stored key, and a commit during play while another program holds the
// file's write lock (it must cost a frame nothing like the lock's length).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/state/KeyStore.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "platform/SqliteKeyValueStore.h"

namespace bamboo {
namespace {

struct BenchDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("bamboo-bench-prefs-" + std::to_string(::getpid()));
  BenchDir() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~BenchDir() { std::filesystem::remove_all(path); }
};

void BM_Prefs10000WritesThenFlush(benchmark::State& state) {
  BenchDir dir;
  SqliteKeyValueStore store(dir.path / "prefs.sqlite");
  std::vector<std::string> keys;
  for (int i = 0; i < 10000; ++i) keys.push_back("key" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 10000; ++i) store.SetInt(keys[i], round + i);
    store.Save();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Prefs10000WritesThenFlush)->Unit(benchmark::kMillisecond);

void BM_PrefsCachedRead(benchmark::State& state) {
  BenchDir dir;
  SqliteKeyValueStore store(dir.path / "prefs.sqlite");
  for (int i = 0; i < 500; ++i) store.SetInt("key" + std::to_string(i), i);
  store.SetInt("brojKoina", 2500);
  store.Save();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("brojKoina"));
}
BENCHMARK(BM_PrefsCachedRead);

void BM_PrefsOpen500Keys(benchmark::State& state) {
  BenchDir dir;
  {
    SqliteKeyValueStore store(dir.path / "prefs.sqlite");
    for (int i = 0; i < 500; ++i) store.SetInt("key" + std::to_string(i), i);
  }
  for (auto _ : state) {
    SqliteKeyValueStore store(dir.path / "prefs.sqlite");
    benchmark::DoNotOptimize(store.GetInt("key499"));
  }
}
BENCHMARK(BM_PrefsOpen500Keys)->Unit(benchmark::kMicrosecond);

void BM_KeyIndexRepairOf500Keys(benchmark::State& state) {
  Engine engine;
  auto* store = static_cast<MemoryKeyValueStore*>(engine.SetService<KeyValueStore>(std::make_unique<MemoryKeyValueStore>()));
  LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    store->DeleteAll();
    for (int i = 0; i < 500; ++i) store->SetInt("key" + std::to_string(i), i);
    quiet.Clear();
    state.ResumeTiming();
    KeyStore::UcitajListu();
  }
}
BENCHMARK(BM_KeyIndexRepairOf500Keys)->Unit(benchmark::kMicrosecond);

void BM_PrefsCommitWhileAnotherHoldsTheLock(benchmark::State& state) {
  BenchDir dir;
  const auto file = dir.path / "prefs.sqlite";
  LogCapture quiet;
  SqliteKeyValueStore store(file);
  store.SetInt("brojKoina", 1);
  store.Save();
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  int round = 0;
  for (auto _ : state) {
    store.SetInt("brojKoina", ++round);
    store.Save();
  }
  if (!store.HasUncommittedWrites()) state.SkipWithError("the commit got through the lock");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}
BENCHMARK(BM_PrefsCommitWhileAnotherHoldsTheLock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bamboo
