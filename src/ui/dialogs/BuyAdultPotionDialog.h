#pragma once
// The adult-potion offer: "PotionDugme" closes the dialogs and takes the child to the kitchen's
// fridge, where the potion is sold; "xxxDugmeAdult" and Back close every dialog. Every release
// clicks. Nothing in the house opens it by itself (it stands in the dialog list for the scene).
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class BuyAdultPotionDialog : public ModalniDijalog {
  BAMBOO_COMPONENT(BuyAdultPotionDialog)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<BuyAdultPotionDialog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { ZatvoriSve(); }
};

}  // namespace bamboo
