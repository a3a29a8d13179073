/*
 * Answers the tired-pet dialog by closing it or by asking for the bedroom.
 */
#include "ui/dialogs/ToTiredDijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ToTiredDijalog);

void ToTiredDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  if (imeObjekta == "xDugmeToTired") {
    // The click sits inside this branch, so a tap that misses stays silent.
    Klik();
    ZatvoriSve();
  } else if (imeObjekta == "PotionDugme") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliSobuSpavacu();
  }
}

}  // namespace bamboo
