#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// The draw-lines game's canvas: only its match value changes on a letterboxed screen.
class FixIphoneXCanvasDrawLines : public Component {
  BAMBOO_COMPONENT(FixIphoneXCanvasDrawLines)
 public:
  static constexpr float kMatch = 0.617f;
  void OnEnable() override;
};

}  // namespace bamboo
