// Rotations between Euler angles and quaternions, in the transforms' order, and the normalising
// blend that turns a thing towards a target a little each frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kernel/Math.h"
#include "engine/kernel/Quaternion.h"

namespace bamboo::test {
namespace {

// Where the rotation sends a point, through the transforms' own matrix.
Vec3 Turn(Vec3 euler, Vec3 p) { return Affine::TRS({}, euler, Vec3::One()).ApplyVector(p); }

TEST(QuaternionTest, EulerAnglesGoThereAndBackInTheTransformsOrder) {
  const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {350.981f, 25.5979f, 8.2115f},
                        {27.916f, 159.553f, 47.069f}, {-9.019f, 25.5979f, 8.2115f}, {80, 200, 310}};
  const Vec3 probes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (Vec3 e : cases) {
    Vec3 back = Quaternion::Euler(e).EulerAngles();
    for (Vec3 p : probes) {
      Vec3 a = Turn(e, p), b = Turn(back, p);
      EXPECT_NEAR(Vec3::Distance(a, b), 0, 1e-4) << e.x << " " << e.y << " " << e.z;
    }
  }
}

TEST(QuaternionTest, TheBlendTakesTheShortWayAndStaysUnitLength) {
  Quaternion a = Quaternion::Euler({0, 0, 10});
  Quaternion b = Quaternion::Euler({0, 0, 50});
  Quaternion nb{-b.x, -b.y, -b.z, -b.w};  // the same turn
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f, 2.0f}) {
    Quaternion q = Quaternion::Lerp(a, nb, t);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5);
    float z = q.EulerAngles().z;
    EXPECT_GE(z, 10 - 1e-3) << t;
    EXPECT_LE(z, 50 + 1e-3) << t;
  }
  EXPECT_NEAR(Quaternion::Lerp(a, b, 1).EulerAngles().z, 50, 1e-3);
  Quaternion raw{-0.6f, -0.7f, 0.2f, -0.2f};
  EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(raw, raw, 0.5f), Quaternion::Lerp(raw, raw, 0.5f)), 1, 1e-5);
}

}  // namespace
}  // namespace bamboo::test
