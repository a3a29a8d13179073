/*
 * Ties the yes-or-no base to the save screen: Da overwrites the slot, and the base calls Vrati
 * after either answer, which reopens that screen.
 */
#include "ui/OverWriteDijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/save/SaveGameEkran.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(OverWriteDijalog);

void OverWriteDijalog::Bind(FieldBinder& b) {
  PotvrdaDijalog::Bind(b);
  b("saveEkran", saveEkran);
}

void OverWriteDijalog::Da() {
  if (saveEkran) saveEkran->OverWrajtuj();
}

void OverWriteDijalog::Vrati() {
  if (kontrolaProtoka) kontrolaProtoka->UpaliSaveGameEkran();
}

}  // namespace bamboo
