#pragma once
// The brush's cup: each time it is shown it moves to the left edge of what the room's camera sees
// (y and z kept) and records where the brush standing in it now is, the brush's home.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/render/Camera.h"

namespace bamboo {

class zalepiLevoCasa : public Component {
  BAMBOO_COMPONENT(zalepiLevoCasa)
 public:
  Camera* GlavnaKamera = nullptr;
  GameObject* cetkica = nullptr;
  float xPoz = 0;
  // The world position of the brush in its cup, read by the teeth game.
  static inline Vec3 pocPozCetkice{};

  void Bind(FieldBinder& b) override { b("GlavnaKamera", GlavnaKamera)("cetkica", cetkica); }
  void OnEnable() override;
};

}  // namespace bamboo
