#pragma once
// A fresh launch for each test of the game core: an engine with an empty in-memory store that
// counts its flushes, the global state at its defaults and an empty key index.
#include <gtest/gtest.h>

#include <memory>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/services/KeyValueStore.h"

namespace bamboo::test {

class CountingStore : public MemoryKeyValueStore {
 public:
  void Save() override { ++saves; }
  int saves = 0;
};

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : store(static_cast<CountingStore&>(*engine.SetService<KeyValueStore>(std::make_unique<CountingStore>()))) {
    Konstante::ResetToDefaults();
    KeyStore::UcitajListu();
  }
  ~CoreTest() override { Konstante::ResetToDefaults(); }

  Engine engine;
  CountingStore& store;
};

}  // namespace bamboo::test
