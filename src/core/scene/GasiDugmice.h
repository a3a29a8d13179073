#pragma once
// A group of buttons switched off while this object is shown.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// Switches `dugmici` off when enabled and on again when disabled.
class GasiDugmice : public Component {
  BAMBOO_COMPONENT(GasiDugmice)
 public:
  GameObject* dugmici = nullptr;
  void Bind(FieldBinder& b) override { b("dugmici", dugmici); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace bamboo
