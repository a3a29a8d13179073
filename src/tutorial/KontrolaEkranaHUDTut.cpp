/*
 * Shows the HUD object of the requested room and hides the others in one pass over the slots.
 */
#include "tutorial/KontrolaEkranaHUDTut.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaEkranaHUDTut);

void KontrolaEkranaHUDTut::UkljuciSobu(int soba) {
  if (soba < 0 || static_cast<size_t>(soba) >= sobe2D.size())
    Log::Error(Log::Cat("KontrolaEkranaHUDTut: no room ", soba));
  // A number outside the table matches no slot, so the pass hides every room.
  for (size_t i = 0; i < sobe2D.size(); ++i)
    if (sobe2D[i]) sobe2D[i]->SetActive(static_cast<int>(i) == soba);
}

void KontrolaEkranaHUDTut::UgasiSveSobe() {
  for (GameObject* s : sobe2D)
    if (s) s->SetActive(false);
}

}  // namespace bamboo
