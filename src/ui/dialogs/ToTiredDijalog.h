#pragma once
// Dialog 9: the pet is too tired for a mini-game. The moon ("PotionDugme") takes the child to the
// bedroom without a click and without closing the dialog; the X ("xDugmeToTired") and Back close
// every dialog.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class ToTiredDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(ToTiredDijalog)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<ToTiredDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { ZatvoriSve(); }
};

}  // namespace bamboo
