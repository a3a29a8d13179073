#pragma once
// A choice of backgrounds: when it starts, one of its children, picked at random, is shown.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StickersMultiplesBckgrounds : public Component {
  BAMBOO_COMPONENT(StickersMultiplesBckgrounds)
 public:
  bool randomizer = true;
  void Bind(FieldBinder& b) override { b("randomizer", randomizer); }
  void Start() override;
};

}  // namespace bamboo
