#include "core/scene/PratiDrugiTransform.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PratiDrugiTransform);

namespace {

constexpr float kDeg = 180.0f / 3.14159265358979323846f;

struct Rot {
  float r[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// The rotation part of a world matrix: its columns made unit length.
Rot RotationOf(const Affine& m) {
  Rot out;
  for (int j = 0; j < 3; ++j) {
    float len = std::sqrt(m.m[0][j] * m.m[0][j] + m.m[1][j] * m.m[1][j] + m.m[2][j] * m.m[2][j]);
    for (int i = 0; i < 3; ++i) out.r[i][j] = len > 0 ? m.m[i][j] / len : (i == j ? 1.0f : 0.0f);
  }
  return out;
}

// Euler angles of R = Ry * Rx * Rz (the order of Affine::TRS).
Vec3 EulerOf(const Rot& rot) {
  const auto& r = rot.r;
  float sx = -r[1][2];
  sx = sx > 1 ? 1 : sx < -1 ? -1 : sx;
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(r[0][2], r[2][2]);
    z = std::atan2(r[1][0], r[1][1]);
  } else {  // looking straight up or down: only y + z or y - z is defined
    y = std::atan2(-r[2][0], r[0][0]);
    z = 0;
  }
  return {x * kDeg, y * kDeg, z * kDeg};
}

}  // namespace

Vec3 WorldEulerAngles(const Transform& t) { return EulerOf(RotationOf(t.worldMatrix())); }

void SetWorldEulerAngles(Transform& t, Vec3 euler) {
  Transform* parent = t.parent();
  if (!parent) {
    t.setLocalEulerAngles(euler);
    return;
  }
  Rot p = RotationOf(parent->worldMatrix());
  Rot w = RotationOf(Affine::TRS({}, euler, Vec3::One()));
  Rot local;  // p^T * w
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      float s = 0;
      for (int k = 0; k < 3; ++k) s += p.r[k][i] * w.r[k][j];
      local.r[i][j] = s;
    }
  t.setLocalEulerAngles(EulerOf(local));
}

void PratiDrugiTransform::Update() {
  if (targetTrans) transform().setPosition(targetTrans->transform().position());
}

}  // namespace bamboo
