#pragma once
// Dialog 24: the cloud save failed. "xDugme", "OkDugme" and Back close the dialogs without their
// animation. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class ErrorSavingGame : public ModalniDijalog {
  BAMBOO_COMPONENT(ErrorSavingGame)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<ErrorSavingGame>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override {
    Klik();
    if (imeObjekta == "xDugme" || imeObjekta == "OkDugme") ZatvoriSveBezAnimacije();
  }

 protected:
  void Nazad() override { ZatvoriSveBezAnimacije(); }
};

}  // namespace bamboo
