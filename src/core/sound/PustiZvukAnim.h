#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// Lets an animation clip play a table sound at a chosen frame (an animation event calls
// PustiZvukAnimacija by name).
class PustiZvukAnim : public Component {
  BAMBOO_COMPONENT(PustiZvukAnim)
 public:
  int zvuk = 0;

  static void RegisterMethods(auto& t) { t.Add("PustiZvukAnimacija", &PustiZvukAnim::PustiZvukAnimacija); }
  void Bind(FieldBinder& b) override { b("zvuk", zvuk); }
  void PustiZvukAnimacija();
};

}  // namespace bamboo
