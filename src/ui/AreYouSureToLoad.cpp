/*
 * Ties the yes-or-no base to the load screen: Da restores the slot, and the base calls Vrati after
 * either answer, which reopens that screen.
 */
#include "ui/AreYouSureToLoad.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/save/LoadGameEkran.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AreYouSureToLoad);

void AreYouSureToLoad::Bind(FieldBinder& b) {
  PotvrdaDijalog::Bind(b);
  b("loadEkran", loadEkran);
}

void AreYouSureToLoad::Da() {
  if (loadEkran) loadEkran->UcitajProgress();
}

void AreYouSureToLoad::Vrati() {
  if (kontrolaProtoka) kontrolaProtoka->UpaliLoadGameEkran();
}

}  // namespace bamboo
