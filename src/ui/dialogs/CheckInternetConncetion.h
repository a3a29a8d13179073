#pragma once
// Dialog 25: the cloud is not reachable. "xDugme" and "OKDugme" close the dialogs without their
// animation; Back is ignored. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class CheckInternetConncetion : public ModalniDijalog {
  BAMBOO_COMPONENT(CheckInternetConncetion)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<CheckInternetConncetion>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override {
    Klik();
    if (imeObjekta == "xDugme" || imeObjekta == "OKDugme") ZatvoriSveBezAnimacije();
  }

 protected:
  bool PrimaNazad() const override { return false; }
};

}  // namespace bamboo
