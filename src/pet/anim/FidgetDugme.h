#pragma once
// The fidget toy's button: whenever it is shown it sits at its place beside the pet's head.
#include "engine/kernel/Component.h"

namespace bamboo {

class FidgetDugme : public Component {
  BAMBOO_COMPONENT(FidgetDugme)
 public:
  void OnEnable() override;
};

}  // namespace bamboo
