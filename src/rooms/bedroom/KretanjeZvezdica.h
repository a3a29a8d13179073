#pragma once
// A star that drifts straight towards `target` at `speed` units a second and is gone 0.8 s after
// it was shown.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class KretanjeZvezdica : public Component {
  BAMBOO_COMPONENT(KretanjeZvezdica)
 public:
  static constexpr float kZivot = 0.8f;

  Vec3 target{0, 0, 0};  // a world position
  float speed = 1;

  void Bind(FieldBinder& b) override { b("target", target)("speed", speed); }
  void OnEnable() override;
  void Update() override;

 private:
  Routine Nestani();
};

}  // namespace bamboo
