#pragma once
// Labels the rows of the age list: from its object's second child on, child k shows k - 1 in the
// interface text of its first child (the first child is the list's top margin).
#include "engine/kernel/Component.h"

namespace bamboo {

class PodesiGodine : public Component {
  BAMBOO_COMPONENT(PodesiGodine)
 public:
  void Awake() override;
};

}  // namespace bamboo
