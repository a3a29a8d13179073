#pragma once
// On a thought bubble: each time the bubble appears it pops (interface sound 6).
#include "engine/kernel/Component.h"

namespace bamboo {

class pustiZvukZaBubble : public Component {
  BAMBOO_COMPONENT(pustiZvukZaBubble)
 public:
  static constexpr int kZvukBubble = 6;
  void OnEnable() override;
};

}  // namespace bamboo
