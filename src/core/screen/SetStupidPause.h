#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// At start, its anchored position becomes (-37, -40).
class SetStupidPause : public Component {
  BAMBOO_COMPONENT(SetStupidPause)
 public:
  void Start() override;
};

}  // namespace bamboo
