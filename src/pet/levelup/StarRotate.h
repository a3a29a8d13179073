#pragma once
// A spinning level star: it spins (state 0), spins until it stands at 10 degrees (state 1) or
// rests (state 2); while `scale` is set it grows towards `bigScale`. The window's animation and
// the scene set the state and the growth.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class StarRotate : public Component {
  BAMBOO_COMPONENT(StarRotate)
 public:
  static constexpr float kKorak = -10;  // degrees a frame
  int rotateState = 0;
  bool scale = false;
  Vec3 bigScale{2.27f, 2.27f, 1};

  void Bind(FieldBinder& b) override { b("rotateState", rotateState)("scale", scale)("bigScale", bigScale); }
  void OnEnable() override;
  void Update() override;
};

}  // namespace bamboo
