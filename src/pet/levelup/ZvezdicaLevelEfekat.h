#pragma once
// A small star that flies along a cubic Bezier curve into the level bar (the object
// "zvezdaTarget") in half a second, turning as it goes, follows the target if it moves, tells the
// bar on its parent that it has arrived and destroys itself.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class ZvezdicaLevelEfekat : public Component {
  BAMBOO_COMPONENT(ZvezdicaLevelEfekat)
 public:
  bool move = false;
  GameObject* targetTrans = nullptr;
  Vec3 startPosition;
  Vec3 c1{97.94992f, 1.841097f, 0};
  float BezierTime = 0;

  void Bind(FieldBinder& b) override { b("c1", c1); }
  void OnEnable() override;
  void Update() override;

  // The curve's point at t with both middle control points at c.
  static Vec3 Bezier(Vec3 p0, Vec3 c, Vec3 p3, float t);
};

}  // namespace bamboo
