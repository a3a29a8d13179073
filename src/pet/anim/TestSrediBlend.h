#pragma once
// Caps blend shape 1 of its part just under 100 after each frame's animation and each physics step.
#include "engine/kernel/Component.h"

namespace bamboo {

class TestSrediBlend : public Component {
  BAMBOO_COMPONENT(TestSrediBlend)
 public:
  void LateUpdate() override { Sredi(); }
  void FixedUpdate() override { Sredi(); }

 private:
  void Sredi();
};

}  // namespace bamboo
