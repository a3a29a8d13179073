#pragma once
// The microphone notice of the house (dialog 21), shown once when the host asks for it. It counts
// as an open dialog while it is enabled; OK and X close every dialog through the screen flow.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;

class MIkrofonEkranGlavnaScena : public Component {
  BAMBOO_COMPONENT(MIkrofonEkranGlavnaScena)
 public:
  static constexpr const char* kKontrolaProtoka = "KontrolaProtokaKrozEkrane";

  Camera* HudCamera = nullptr;
  std::string rez2dKamera;
  GameObject* kontrolaProtoka = nullptr;  // the screen-flow hub's object; found by name when unset
  std::string pom;

  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &MIkrofonEkranGlavnaScena::KlikNa2DObjekat); }
  void Bind(FieldBinder& b) override { b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string name);

 private:
  void ZvukKlika();
  TapPattern tap_;
};

}  // namespace bamboo
