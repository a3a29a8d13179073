#pragma once
// The shop's friend-code panel ("CodeShareIngDeo") on the chests tab: it holds three sub-panels,
// the main one (the way to the other two), the player's own code and the friend's code pad, and
// shows exactly one of them. Each sub-panel handles its own taps and the Back key. Closing hides
// the panel and brings the shop's chests tab back; while it shows the shop's tab buttons are hidden.
//
// The panel opens on the player's own code once chest 1 is owned, on the main panel before.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class CodeShareIng : public Component {
  BAMBOO_COMPONENT(CodeShareIng)
 public:
  static constexpr const char* kKljucKovceg1 = "kovceg1kupljen";

  GameObject* CodeShareingMainLocked = nullptr;
  GameObject* CodeShareingCMyCode = nullptr;
  GameObject* CodeShareIngEntercode = nullptr;
  GameObject* ShopZaCoins = nullptr;    // told "UpaliShopZaKovcege" when the panel closes
  std::vector<GameObject*> sakrij;      // hidden while the panel shows

  void Bind(FieldBinder& b) override {
    b("CodeShareingMainLocked", CodeShareingMainLocked)("CodeShareingCMyCode", CodeShareingCMyCode);
    b("CodeShareIngEntercode", CodeShareIngEntercode)("ShopZaCoins", ShopZaCoins)("sakrij", sakrij);
  }
  static void RegisterMethods(auto& t) {
    t.Add("AktivirajMain", &CodeShareIng::AktivirajMain);
    t.Add("AktivirajCMyCode", &CodeShareIng::AktivirajCMyCode);
    t.Add("AktivirajEnterCode", &CodeShareIng::AktivirajEnterCode);
    t.Add("Exit", &CodeShareIng::Exit);
  }

  void OnEnable() override;
  void OnDisable() override;

  void AktivirajMain() { Aktiviraj(CodeShareingMainLocked); }
  void AktivirajCMyCode() { Aktiviraj(CodeShareingCMyCode); }
  void AktivirajEnterCode() { Aktiviraj(CodeShareIngEntercode); }
  // Hides the sub-panels and the panel and brings the chests tab back.
  void Exit();

 private:
  void Aktiviraj(GameObject* panel);
};

}  // namespace bamboo
