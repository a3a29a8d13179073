#pragma once
// Dialog 26: the game is saved in the cloud. It plays its chime (sound 68) when shown; "xDugme" and
// "OKDugme" close every dialog; Back is ignored. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class SuccsefulSave : public ModalniDijalog {
  BAMBOO_COMPONENT(SuccsefulSave)
 public:
  static constexpr int kZvukUspeha = 68;

  static void RegisterMethods(auto& t) { DodajMetode<SuccsefulSave>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override {
    Klik();
    if (imeObjekta == "xDugme" || imeObjekta == "OKDugme") ZatvoriSve();
  }

 protected:
  bool PrimaNazad() const override { return false; }
  void Prikazan() override { PustiZvuk(kZvukUspeha); }
};

}  // namespace bamboo
