#pragma once
// Keeps the eye shape (blend shape 2) of its part inside 0 to 99.9 after each frame's animation,
// so that two clips adding up never push the lid through the eye.
#include "engine/kernel/Component.h"

namespace bamboo {

class SrediBlendOkoGirl : public Component {
  BAMBOO_COMPONENT(SrediBlendOkoGirl)
 public:
  void LateUpdate() override;
};

}  // namespace bamboo
