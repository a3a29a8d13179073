#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

// The same for the left edge.
class zalepiLevo : public Component {
  BAMBOO_COMPONENT(zalepiLevo)
 public:
  Camera* GlavnaKamera = nullptr;
  float xPoz = 0;
  void Bind(FieldBinder& b) override { b("GlavnaKamera", GlavnaKamera); }
  void Start() override;
};

}  // namespace bamboo
