#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

// Shows `objekat` when enabled, and every frame gives it this object's world position and rotation.
class UpaliObjekat : public Component {
  BAMBOO_COMPONENT(UpaliObjekat)
 public:
  GameObject* objekat = nullptr;
  void Bind(FieldBinder& b) override { b("objekat", objekat); }
  void OnEnable() override;
  void Update() override;
};

}  // namespace bamboo
