#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Renderer.h"

namespace bamboo {

// Moves the material's main-texture offset by `speed` every frame (a step per frame, not per
// second; the offset is not wrapped).
class AnimirajTiling : public Component {
  BAMBOO_COMPONENT(AnimirajTiling)
 public:
  Renderer* mat = nullptr;
  bool addX = false;
  bool addY = false;
  float speed = 0.007f;

  void Bind(FieldBinder& b) override { b("mat", mat)("addX", addX)("addY", addY)("speed", speed); }
  void Update() override;
};

}  // namespace bamboo
