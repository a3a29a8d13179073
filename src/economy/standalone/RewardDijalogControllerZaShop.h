#pragma once
// The reward notice of the side scenes that carry their own shop: the house's notice ("+N" with the
// coin or the diamond that was paid), closed through the shop's own small flow, where closing hides
// the two offer dialogs and the notice.
#include "economy/dialogs/RewardDijalogController.h"

namespace bamboo {

class KontrolaProtokaKrozEkraneZaShop;

class RewardDijalogControllerZaShop : public RewardDijalogController {
  BAMBOO_COMPONENT(RewardDijalogControllerZaShop)
 public:
  KontrolaProtokaKrozEkraneZaShop* kontrolaProtokaZaShop = nullptr;  // "kontrolaProtoka" in the scene

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { RewardDijalogController::RegisterMethods(t); }

 protected:
  GameObject* Protok() const override;
};

}  // namespace bamboo
