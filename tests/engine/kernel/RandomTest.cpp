/*
 * Checks that the random source repeats for a seed, keeps its range ends, and is shared through
 * the engine as a replaceable service.
 */
#include "engine/kernel/Random.h"

#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"

namespace bamboo {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameNumbers) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint64_t x = a.NextU64();
    EXPECT_EQ(x, b.NextU64());
    // The |= form always evaluates its right side, so c draws on every pass.
    differs |= x != c.NextU64();
  }
  EXPECT_TRUE(differs);
  a.Seed(42);
  b.Seed(42);
  EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, RangesKeepTheirEnds) {
  Random r(1);
  int seen[7] = {};
  for (int i = 0; i < 7000; ++i) {
    int v = r.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    // Values -3 to 3 map to slots 0 to 6; the assertions above leave the test before a bad index
    // is used.
    ++seen[v + 3];
  }
  for (int n : seen) EXPECT_GT(n, 800);  // every value comes up, about 1000 times each
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  // The span is 4294967295, too wide for a signed 32-bit difference.
  int big = r.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(big, INT32_MAX);
  for (int i = 0; i < 1000; ++i) {
    float f = r.Range(2.0f, 3.0f);
    // The float range may return its upper end, unlike the integer one.
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
    float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomTest, TheEngineHasOneSource) {
  Engine engine;
  Random& r = GameRandom(engine);
  EXPECT_EQ(&GameRandom(engine), &r);
  engine.SetService<Random>(std::make_unique<Random>(9));
  EXPECT_EQ(GameRandom(engine).seed(), 9u);
}

}  // namespace
}  // namespace bamboo
