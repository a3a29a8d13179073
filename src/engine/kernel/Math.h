/*
 * Plain value types for points, colours and rectangles, and a 3x4 affine transform that moves
 * points between spaces. TRS builds a transform from position, angles and scale, operator* chains
 * two of them, Apply and ApplyVector use the result, and Inverse leads back. The transform's
 * implied fourth row is 0 0 0 1, which is why the product and the inverse treat column 3
 * separately.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>

namespace bamboo {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Exact float comparison without tolerance: values that differ by a rounding step are unequal,
  // and a NaN is unequal to itself.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Multiplies channel by channel without clamping, so factors above 1 can give channels above 1.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on the border shared by two adjoining rectangles is
  // in both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// Row-major affine transform: rotation/scale in m[0..2][0..2], translation in column 3.
struct Affine {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  Vec3 Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // Leaves out column 3: directions and offsets turn and scale but do not move.
  Vec3 ApplyVector(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
  }
  // The right operand acts first: (a * b).Apply(p) equals a.Apply(b.Apply(p)) up to rounding, so a
  // parent's transform goes on the left.
  Affine operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 4; ++j) {
        float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        // Only the translation column picks up this transform's own offset, since the implied
        // bottom row of `o` is 0 0 0 1.
        if (j == 3) v += m[i][3];
        r.m[i][j] = v;
      }
    }
    return r;
  }
  Affine Inverse() const;
  // Translation * rotation (Euler degrees, applied Z, then X, then Y) * scale.
  static Affine TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
};

inline Affine Affine::TRS(Vec3 t, Vec3 e, Vec3 s) {
  constexpr float kDeg = 3.14159265358979323846f / 180.0f;
  float cx = std::cos(e.x * kDeg), sx = std::sin(e.x * kDeg);
  float cy = std::cos(e.y * kDeg), sy = std::sin(e.y * kDeg);
  float cz = std::cos(e.z * kDeg), sz = std::sin(e.z * kDeg);
  // R = Ry * Rx * Rz
  float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Affine a;
  for (int i = 0; i < 3; ++i) {
    // Scaling whole columns applies the scale before the rotation, along the object's own axes.
    // With e.z = 90 and s.x = 2, the point (1, 0, 0) lands at about (0, 2, 0) plus t.
    a.m[i][0] = r[i][0] * s.x;
    a.m[i][1] = r[i][1] * s.y;
    a.m[i][2] = r[i][2] * s.z;
  }
  a.m[0][3] = t.x;
  a.m[1][3] = t.y;
  a.m[2][3] = t.z;
  return a;
}

inline Affine Affine::Inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
              h = m[2][1], i = m[2][2];
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Affine r;
  // A flattened transform, such as one with scale (1, 1, 0), has determinant 0 and yields the
  // identity, which also avoids the division by zero.
  if (std::fabs(det) < 1e-12f) return r;
  float inv = 1.0f / det;
  r.m[0][0] = (e * i - f * h) * inv;
  r.m[0][1] = (c * h - b * i) * inv;
  r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = (f * g - d * i) * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[1][2] = (c * d - a * f) * inv;
  r.m[2][0] = (d * h - e * g) * inv;
  r.m[2][1] = (b * g - a * h) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  // The inverse offset is the old one taken through the inverted 3x3 part and negated, so that
  // part must be complete here. For scale 2 and offset 5, the inverse is 0.5 and -2.5: 3 maps to
  // 11, and 11 back to 3.
  Vec3 t = r.ApplyVector({m[0][3], m[1][3], m[2][3]});
  r.m[0][3] = -t.x;
  r.m[1][3] = -t.y;
  r.m[2][3] = -t.z;
  return r;
}

}  // namespace bamboo
