#pragma once
// The fidget spinner scene's own buttons and payout, on the object "SkriptaFidgetScena": the close
// button ("CloseDuggme") and the Back key leave through the exit loader; "PovecajCoine" (every
// tenth fling) pays 3 coins through the wallet and shows the coins flying up.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;
class CoinsKontroler;

class SkriptaFidgetScena : public Component {
  BAMBOO_COMPONENT(SkriptaFidgetScena)
 public:
  static constexpr int kNagrada = 3;

  CoinsKontroler* coinsController = nullptr;
  Camera* HudCamera = nullptr;
  GameObject* novcici = nullptr;
  GameObject* loader = nullptr;
  std::string rez2dKamera, pom;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("PovecajCoine", &SkriptaFidgetScena::PovecajCoine);
    t.Add("KlikNa2DObjekat", &SkriptaFidgetScena::KlikNa2DObjekat);
  }

  void Update() override;
  void PovecajCoine();
  void KlikNa2DObjekat(std::string name);

 private:
  TapPattern taps_;
};

}  // namespace bamboo
