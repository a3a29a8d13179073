#pragma once
// The notification-permission dialog (dialog 27): once the player has answered it with OK or X it
// is never offered again ("NotifDijalogPrikazan").
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaProtokaKrozEkrane;

class notifPermisijaDijalog : public Component {
  BAMBOO_COMPONENT(notifPermisijaDijalog)
 public:
  static constexpr const char* kKljuc = "NotifDijalogPrikazan";

  Camera* kamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;

  void Bind(FieldBinder& b) override { b("kamera", kamera)("kontrolaProtoka", kontrolaProtoka); }
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &notifPermisijaDijalog::KlikNa2DObjekat); }

  void Update() override;
  void KlikNa2DObjekat(std::string name);

 private:
  TapPattern taps_;
};

}  // namespace bamboo
