#pragma once
// The coin counter of a side scene that carries its own shop: a tap on it opens the shop. While the
// shop is up the counter is hidden and the scene's own taps and Back key rest, so that a tap or a
// Back meant for the shop never leaves the scene; the shop shows the counter again as it closes.
#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class PrivremenaScena;

class OtvaracPosebnogShopa : public Component {
  BAMBOO_COMPONENT(OtvaracPosebnogShopa)
 public:
  Camera* kamera = nullptr;
  GameObject* shop = nullptr;  // the shop's parent object
  // The scene's own controller, resting while the shop is up.
  PrivremenaScena* scena = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("Otvori", &OtvaracPosebnogShopa::Otvori); }

  void OnEnable() override;
  void Update() override;
  void Otvori();

 private:
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
