/*
 * Records consent to the explainer and hides this dialog alone.
 */
#include "ui/dialogs/notifPermisijaDijalog.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(notifPermisijaDijalog);

void notifPermisijaDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "OkDugme") {
    KeyStore::SetString(kKljuc, "sss");
    // Only this object goes off; a dialog shown beside it stays up.
    UgasiSebe();
  } else if (imeObjekta == "xDugme") {
    UgasiSebe();
  }
}

}  // namespace bamboo
