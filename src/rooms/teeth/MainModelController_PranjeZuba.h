#pragma once
// Access to the shape weights of the close-up's teeth dirt.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/BlendShapes.h"

namespace bamboo {

class MainModelController_PranjeZuba : public Component {
  BAMBOO_COMPONENT(MainModelController_PranjeZuba)
 public:
  BlendShapes* prljavstineZubiSkinnedMeshRendererArray = nullptr;

  void Bind(FieldBinder& b) override {
    b("prljavstineZubiSkinnedMeshRendererArray", prljavstineZubiSkinnedMeshRendererArray);
  }
  // 0 without the dirt or for a shape it does not have.
  float GetBlendShapeW(int index) const;
  void SetBlendShapeW(int index, float weight);
};

}  // namespace bamboo
