#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

// When enabled, takes the world position and rotation of `sourceTransform`, and its world scale as
// this object's local scale.
class IskopirajPodatkeSaTransforma : public Component {
  BAMBOO_COMPONENT(IskopirajPodatkeSaTransforma)
 public:
  GameObject* sourceTransform = nullptr;
  void Bind(FieldBinder& b) override { b("sourceTransform", sourceTransform); }
  void OnEnable() override;
};

}  // namespace bamboo
