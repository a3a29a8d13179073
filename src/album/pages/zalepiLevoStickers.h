#pragma once
// Pinned to the left edge of the album's screen when shown (in the album scene; elsewhere the stored x).
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;

class zalepiLevoStickers : public Component {
  BAMBOO_COMPONENT(zalepiLevoStickers)
 public:
  float xPoz = 0;
  Camera* kamera = nullptr;  // the main camera when not set
  void Bind(FieldBinder& b) override { b("xPoz", xPoz)("kamera", kamera); }
  void OnEnable() override;

 private:
  bool izracunato_ = false;
};

}  // namespace bamboo
