#pragma once
// The game's one source of random numbers. Seeded once per run (the runner's --seed), so that a run
// with the same seed and the same input makes the same choices.
#include <cstdint>

namespace bamboo {

class Engine;

class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  uint64_t NextU64();
  // An int in [min, max): max itself is never drawn; min when max <= min.
  int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();

 private:
  uint64_t seed_ = 0;
  uint64_t s_[4] = {};
};

// The engine's source; installed with seed 0 when the platform has not installed one.
Random& GameRandom(Engine& engine);

}  // namespace bamboo
