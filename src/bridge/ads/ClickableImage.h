#pragma once
// A picture that reacts to a click: a press and a release on its collider, seen from the camera.
#include "bridge/ads/ScenskiDogadjaj.h"
#include "engine/kernel/Component.h"

namespace bamboo {

class Camera;

class ClickableImage : public Component {
  BAMBOO_COMPONENT(ClickableImage)
 public:
  Camera* kamera = nullptr;
  ScenskiDogadjaj customEventOnImageClick;

  void Bind(FieldBinder& b) override;
  void Update() override;
  void OnPointerClick();

 private:
  bool pritisnuto_ = false;
};

}  // namespace bamboo
