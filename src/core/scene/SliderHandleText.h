#pragma once
#include "engine/kernel/Component.h"

namespace bamboo {

// SetText (from a slider's value-changed event) shows the value on its interface text.
class SliderHandleText : public Component {
  BAMBOO_COMPONENT(SliderHandleText)
 public:
  static void RegisterMethods(auto& t) { t.Add("SetText", &SliderHandleText::SetText); }
  void SetText(float num);
};

}  // namespace bamboo
