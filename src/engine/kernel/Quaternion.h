#pragma once
// Rotations as unit quaternions, for turning things smoothly between two orientations. Transforms
// keep Euler angles (degrees, applied Z, then X, then Y); these convert both ways in that order.
#include <algorithm>
#include <cmath>

#include "engine/kernel/Math.h"

namespace bamboo {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {}; }

  Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  Quaternion Normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
  }

  static Quaternion AngleAxis(float degrees, Vec3 axis) {
    constexpr float kHalfRad = 3.14159265358979323846f / 360.0f;
    float s = std::sin(degrees * kHalfRad);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(degrees * kHalfRad)};
  }

  // The same order as the transforms: Y * X * Z.
  static Quaternion Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
  }

  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const {
    constexpr float kDeg = 180.0f / 3.14159265358979323846f;
    Quaternion q = Normalized();
    // Rotation matrix entries that the Y * X * Z order pins down.
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float ex = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float ey, ez;
    if (std::fabs(m12) < 0.9999f) {
      ey = std::atan2(m02, m22);
      ez = std::atan2(m10, m11);
    } else {  // looking straight up or down: put the whole turn into y
      float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
      float m20 = 2 * (q.x * q.z - q.w * q.y);
      ey = std::atan2(-m20, m00);
      ez = 0;
    }
    auto wrap = [](float d) {
      d = std::fmod(d, 360.0f);
      return d < 0 ? d + 360.0f : d;
    };
    return {wrap(ex * kDeg), wrap(ey * kDeg), wrap(ez * kDeg)};
  }

  // Straight-line blend on the shorter way round, normalised; t is clamped to 0..1.
  static Quaternion Lerp(const Quaternion& a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
};

}  // namespace bamboo
