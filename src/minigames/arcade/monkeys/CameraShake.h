#pragma once
// Shakes a transform while switched on (a bomb waits in the launcher): every frame it stands at
// its rest place plus a random point of the unit sphere times `shakeVrednost`; switched off it
// goes back exactly to where it was when the shake began.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CameraShake : public Component {
  BAMBOO_COMPONENT(CameraShake)
 public:
  GameObject* camTransform = nullptr;
  float shakeVrednost = 0.7f;

  void Bind(FieldBinder& b) override { b("camTransform", camTransform)("shakeVrednost", shakeVrednost); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Vec3 mir_{};
  bool imaMir_ = false;
};

}  // namespace bamboo
