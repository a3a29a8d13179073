/*
 * Looks up an item's scale in the current language's file and logs its name.
 */
#include "core/text/DressUpLocalization.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DressUpLocalization);

float DressUpLocalization::VratiVelicinu(int n) {
  const auto* fajl = lokalizacija::Ucitaj(engine(), pathToLocalizationFile, lokalizacija::TrenutniJezik());
  // Neither the current language nor English has a file.
  if (!fajl) return 1;
  Log::Info("Tekst je " + fajl->Tekst(n));
  return fajl->Velicina(n);
}

}  // namespace bamboo
