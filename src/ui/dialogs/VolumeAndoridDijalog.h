#pragma once
// Dialog 11, shown once per installation at a house entry: turn the sound up. Its tick ("OkDugme")
// and Back close every dialog; every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class VolumeAndoridDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(VolumeAndoridDijalog)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<VolumeAndoridDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override {
    Klik();
    if (imeObjekta == "OkDugme") ZatvoriSve();
  }

 protected:
  void Nazad() override { ZatvoriSve(); }
};

}  // namespace bamboo
