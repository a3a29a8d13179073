#pragma once
// The shape weights of a deformable part (0 to 100 each), driven by animation clips through
// "blendShape.N". Parts that read them (an eyelid, a cheek) scale or move themselves from them.
#include <string_view>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class BlendShapes : public Component, public Animatable {
  BAMBOO_COMPONENT(BlendShapes)
 public:
  std::vector<float> weights;

  void Bind(FieldBinder& b) override { b("weights", weights); }
  int count() const { return int(weights.size()); }
  // 0 for a shape the part does not have.
  float GetBlendShapeWeight(int i) const { return i >= 0 && i < count() ? weights[size_t(i)] : 0.0f; }
  // Ignored for a shape the part does not have.
  void SetBlendShapeWeight(int i, float w) {
    if (i >= 0 && i < count()) weights[size_t(i)] = w;
  }
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

 private:
  int Index(std::string_view property) const;
};

}  // namespace bamboo
