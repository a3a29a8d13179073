/*
 * Answers the load question on the modal base: a yes restores the slot first, then any of the
 * three buttons reopens the load screen.
 */
#include "ui/dialogs/AreYouSureToLoad.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/save/LoadGameEkran.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AreYouSureToLoad);

void AreYouSureToLoad::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("LoadGameSkripta", LoadGameSkripta);
}

void AreYouSureToLoad::KlikNa2DObjekat(std::string imeObjekta) {
  // Clicks before the name check, so a release beside the buttons sounds too.
  Klik();
  if (imeObjekta != "YesDugme" && imeObjekta != "NoDugme" && imeObjekta != "xDugme") return;
  if (imeObjekta == "YesDugme" && LoadGameSkripta) LoadGameSkripta->UcitajProgress();
  if (kontrolaProtoka) kontrolaProtoka->UpaliLoadGameEkran();
}

}  // namespace bamboo
