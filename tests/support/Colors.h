#pragma once
// Colour checks of drawn pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/kernel/Math.h"

namespace bamboo::test {

inline Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

// Each channel within `tolerance` (in 0..1) of the wanted colour; alpha is not compared.
inline void ExpectColor(const Color& got, const Color& want, const std::string& where, float tolerance) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

}  // namespace bamboo::test
