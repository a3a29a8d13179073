/*
 * Keeps at most one room interface on screen by hiding all entries first, so a room without an
 * entry ends with no HUD and a warning.
 */
#include "core/flow/KontrolaEkranaHUD.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaEkranaHUD);

void KontrolaEkranaHUD::UkljuciSobu(int room) {
  UgasiSveSobe();
  if (room >= 0 && static_cast<size_t>(room) < sobe2D.size() && sobe2D[room])
    sobe2D[room]->SetActive(true);
  else
    Log::Warning(Log::Cat("KontrolaEkranaHUD: no HUD for room ", room));
}

void KontrolaEkranaHUD::UgasiSveSobe() {
  for (GameObject* s : sobe2D)
    if (s) s->SetActive(false);
}

}  // namespace bamboo
