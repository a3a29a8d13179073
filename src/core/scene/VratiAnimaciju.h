#pragma once
// A hook for animation events that puts the animation number back.
#include "engine/kernel/Component.h"

namespace bamboo {

// VratiAnim (from animation events) sets the animator's int "brojkaAnimacija" to -1.
class VratiAnimaciju : public Component {
  BAMBOO_COMPONENT(VratiAnimaciju)
 public:
  static constexpr const char* kParametar = "brojkaAnimacija";
  static void RegisterMethods(auto& t) { t.Add("VratiAnim", &VratiAnimaciju::VratiAnim); }
  void VratiAnim();
};

}  // namespace bamboo
