#pragma once
// Small hooks called from outside: an animation event that puts the animation number back, and a
// slider that writes its value as text.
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

// SetText (from a slider's value-changed event) shows the value on its interface text.
class SliderHandleText : public Component {
  BAMBOO_COMPONENT(SliderHandleText)
 public:
  static void RegisterMethods(auto& t) { t.Add("SetText", &SliderHandleText::SetText); }
  void SetText(float num);
};

}  // namespace bamboo
