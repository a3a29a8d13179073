/*
 * Turns a tap on the photo question into a message to the gallery or a plain close.
 */
#include "ui/dialogs/DeletePhotoDialog.h"

#include "core/flow/ZvukIEkrani.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DeletePhotoDialog);

void DeletePhotoDialog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("shareControll", shareControll);
}

void DeletePhotoDialog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "YesDugme") {
    // The message goes out before the close, while this dialog is still up.
    ekrani::Pozovi(shareControll, "ObrisiSliku");
    ZatvoriSve();
  } else if (imeObjekta == "NoDugme" || imeObjekta == "xDugme") {
    ZatvoriSve();
  }
}

}  // namespace bamboo
