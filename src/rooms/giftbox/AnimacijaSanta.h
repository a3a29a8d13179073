#pragma once
// On the object whose animation brings the gift box down: the animation's landing event tells the
// box it is on the ground.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "rooms/giftbox/KutijaKontrola.h"

namespace bamboo {

class AnimacijaSanta : public Component {
  BAMBOO_COMPONENT(AnimacijaSanta)
 public:
  KutijaKontrola* kutija = nullptr;

  static void RegisterMethods(auto& t) { t.Add("PaoPoklon", &AnimacijaSanta::PaoPoklon); }
  void Bind(FieldBinder& b) override { b("kutija", kutija); }

  void PaoPoklon();
};

}  // namespace bamboo
