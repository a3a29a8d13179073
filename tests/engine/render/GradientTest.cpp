/*
 * Checks that a gradient blends colour and alpha linearly between keys, whatever order they are
 * listed in.
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

namespace bamboo {
namespace {

TEST(GradientTest, BlendsBetweenNeighbouringKeysInAnyOrderAndHoldsPastTheEnds) {
  Gradient g;
  // Listed out of order on purpose.
  g.keys = {{1.0f, {0, 0, 1, 1}}, {0.0f, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 0}}};
  struct Slucaj {
    float t;
    Color ocekivano;
  };
  // At 0.25, halfway between red at 0 and transparent green at 0.5, each channel is the mean:
  // (0.5, 0.5, 0, 0.5).
  const Slucaj slucajevi[] = {
      {-1, {1, 0, 0, 1}},    {0, {1, 0, 0, 1}},      {0.25f, {0.5f, 0.5f, 0, 0.5f}},
      {0.5f, {0, 1, 0, 0}},  {0.75f, {0, 0.5f, 0.5f, 0.5f}}, {1, {0, 0, 1, 1}},
      {2, {0, 0, 1, 1}},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.t);
    Color c = g.Evaluate(s.t);
    EXPECT_NEAR(c.r, s.ocekivano.r, 1e-6);
    EXPECT_NEAR(c.g, s.ocekivano.g, 1e-6);
    EXPECT_NEAR(c.b, s.ocekivano.b, 1e-6);
    EXPECT_NEAR(c.a, s.ocekivano.a, 1e-6);
  }
  // Without keys the result is opaque white; a single key holds everywhere.
  EXPECT_EQ(Gradient{}.Evaluate(0.3f), (Color{1, 1, 1, 1}));
  Gradient jedan;
  jedan.keys = {{0.4f, {0.2f, 0.3f, 0.4f, 1}}};
  EXPECT_EQ(jedan.Evaluate(0.9f), (Color{0.2f, 0.3f, 0.4f, 1}));
}

}  // namespace
}  // namespace bamboo
