#pragma once
// The close button of a cross-promotion bubble: a tap on "closeBubbleDugme" closes the house's
// bubbles; every other object is ignored.
#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"

namespace bamboo {

class Camera;
class KontrolaProtokaKrozEkrane;

class CrossBubbleControll : public Component {
  BAMBOO_COMPONENT(CrossBubbleControll)
 public:
  Camera* HudCamera = nullptr;
  Camera* rez2dKamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;

  void Bind(FieldBinder& b) override;
  void Update() override;
  void Klik(const std::string& ime);

 private:
  TapPattern pom;
};

}  // namespace bamboo
