#pragma once
// Keeps a part inside the close-up's mouth in step with the face: after the animation of each
// frame, its shape 0 takes the larger of shapes 19 and 17 of the face it follows.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/BlendShapes.h"

namespace bamboo {

class PratiUstaBlend : public Component {
  BAMBOO_COMPONENT(PratiUstaBlend)
 public:
  BlendShapes* ustaSkin = nullptr;

  void Bind(FieldBinder& b) override { b("ustaSkin", ustaSkin); }
  void LateUpdate() override;
};

}  // namespace bamboo
