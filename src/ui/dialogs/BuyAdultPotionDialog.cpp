/*
 * Sends the potion button to the fridge by way of the kitchen, after closing the dialogs.
 */
#include "ui/dialogs/BuyAdultPotionDialog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(BuyAdultPotionDialog);

void BuyAdultPotionDialog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "xxxDugmeAdult") {
    ZatvoriSve();
  } else if (imeObjekta == "PotionDugme") {
    ZatvoriSve();
    // Without a flow the offer still closes but leads nowhere.
    if (!kontrolaProtoka) return;
    kontrolaProtoka->UpaliSobuKuhinju();
    kontrolaProtoka->UpaliFrizider();
  }
}

}  // namespace bamboo
