#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

// At start, moves to the x of the screen's right edge as seen by the camera (y and z kept); on a
// pillarboxed screen, the right edge of the camera's picture.
class zalepiDesno : public Component {
  BAMBOO_COMPONENT(zalepiDesno)
 public:
  Camera* GlavnaKameran = nullptr;
  float xPoz = 0;
  void Bind(FieldBinder& b) override { b("GlavnaKameran", GlavnaKameran); }
  void Start() override;
};

}  // namespace bamboo
