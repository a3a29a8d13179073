#pragma once
// The suction tool's cup: each time it is shown it moves to the right edge of what the room's
// camera sees (y and z kept) and records where the tool standing in it now is, the tool's home.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/render/Camera.h"

namespace bamboo {

class ZalepiDesnoCasa : public Component {
  BAMBOO_COMPONENT(ZalepiDesnoCasa)
 public:
  Camera* GlavnaKamera = nullptr;
  GameObject* cetkica = nullptr;
  float xPoz = 0;
  // The world position of the suction tool in its cup, read by the teeth game.
  static inline Vec3 pocPozCetkice{};

  void Bind(FieldBinder& b) override { b("GlavnaKamera", GlavnaKamera)("cetkica", cetkica); }
  void OnEnable() override;
};

}  // namespace bamboo
