#pragma once
// Dialog 20, over the photo gallery: delete the photo on show? The tick ("YesDugme") has the
// gallery delete it and move on, then closes every dialog; "NoDugme", the X and Back only close.
// Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class DeletePhotoDialog : public ModalniDijalog {
  BAMBOO_COMPONENT(DeletePhotoDialog)
 public:
  GameObject* shareControll = nullptr;  // the gallery (its ObrisiSliku)

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<DeletePhotoDialog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { ZatvoriSve(); }
};

}  // namespace bamboo
