/*
 * Turns and grows a star by fixed steps per frame, so its speed follows the frame rate.
 */
#include "pet/levelup/StarRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StarRotate);

namespace {
// With a step of 0.2, 1.030751 reaches 2.230751 after six frames and lands exactly on 2.27 in the
// seventh.
float KaNuli(float to, float from, float maxKorak) {
  float d = to - from;
  return std::fabs(d) <= maxKorak ? to : from + (d > 0 ? maxKorak : -maxKorak);
}
}  // namespace

void StarRotate::OnEnable() {
  scale = false;
  transform().setLocalScale({1.030751f, 1.030751f, 1});
  rotateState = 0;
}

void StarRotate::Update() {
  Transform& t = transform();
  if (rotateState == 0 || rotateState == 1) {
    Vec3 e = t.localEulerAngles();
    e.z = std::fmod(e.z + kKorak, 360.0f);
    // fmod keeps the sign: 0 - 10 gives -10, stored as 350. The stop below needs a step that lands
    // within 0.05 of 10.
    if (e.z < 0) e.z += 360;
    t.setLocalEulerAngles(e);
    if (rotateState == 1 && std::fabs(e.z - 10) < 0.05f) rotateState = 2;
  }
  if (scale) {
    Vec3 s = t.localScale();
    t.setLocalScale({KaNuli(bigScale.x, s.x, 0.2f), KaNuli(bigScale.y, s.y, 0.2f), KaNuli(bigScale.z, s.z, 0.2f)});
  }
}

}  // namespace bamboo
