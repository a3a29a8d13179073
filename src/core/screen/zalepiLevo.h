#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

// At start, moves to the x of the screen's left edge as seen by the camera (y and z kept); on a
// pillarboxed screen, the left edge of the camera's picture.
class zalepiLevo : public Component {
  BAMBOO_COMPONENT(zalepiLevo)
 public:
  Camera* GlavnaKamera = nullptr;
  float xPoz = 0;
  void Bind(FieldBinder& b) override { b("GlavnaKamera", GlavnaKamera); }
  void Start() override;
};

}  // namespace bamboo
