/*
 * Shows one 3D room at a time by hiding every listed room before showing the requested one;
 * leaving 3D altogether also hides the shared root.
 */
#include "tutorial/KontrolaEkrana3DTut.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaEkrana3DTut);

void KontrolaEkrana3DTut::UkljuciSobu(int soba) {
  UgasiSveSobe();
  if (sve3D) sve3D->SetActive(true);
  if (soba < 0 || static_cast<size_t>(soba) >= sobe3D.size()) {
    Log::Error(Log::Cat("KontrolaEkrana3DTut: no room ", soba));
    return;
  }
  // An empty slot leaves only the shared root visible, without a log.
  if (sobe3D[soba]) sobe3D[soba]->SetActive(true);
}

void KontrolaEkrana3DTut::UgasiSveSobe() {
  for (GameObject* s : sobe3D)
    if (s) s->SetActive(false);
}

void KontrolaEkrana3DTut::UgasiSve() {
  UgasiSveSobe();
  if (sve3D) sve3D->SetActive(false);
}

}  // namespace bamboo
