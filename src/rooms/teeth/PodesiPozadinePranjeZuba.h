#pragma once
// The mirror behind the pet in the teeth room: its middle piece stretches sideways with the
// screen's shape, to the 9:16 width whenever the cameras are fitted to the 9:16 picture.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class PodesiPozadinePranjeZuba : public Component {
  BAMBOO_COMPONENT(PodesiPozadinePranjeZuba)
 public:
  static constexpr float kSkala916 = 2.653856f;

  GameObject* sredinaOgledalo = nullptr;

  void Bind(FieldBinder& b) override { b("sredinaOgledalo", sredinaOgledalo); }
  void OnEnable() override;

  // The middle piece's x scale for a screen, and whether the cameras were fitted.
  static float Skala(int sirina, int visina, bool pomerioKameru);
};

}  // namespace bamboo
