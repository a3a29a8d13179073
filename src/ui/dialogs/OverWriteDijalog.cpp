/*
 * Passes a yes on to the save screen's script, then returns to that screen whatever the answer
 * was.
 */
#include "ui/dialogs/OverWriteDijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/save/SaveGameEkran.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(OverWriteDijalog);

void OverWriteDijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("SaveGameSkripta", SaveGameSkripta);
}

void OverWriteDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  // Other names, "" included, must stop here, because everything below leaves the dialog.
  if (imeObjekta != "YesDugme" && imeObjekta != "NoDugme" && imeObjekta != "xDugme") return;
  // Saves before the save screen is asked for again.
  if (imeObjekta == "YesDugme" && SaveGameSkripta) SaveGameSkripta->OverWrajtuj();
  if (kontrolaProtoka) kontrolaProtoka->UpaliSaveGameEkran();
}

}  // namespace bamboo
