/*
 * Chooses which main page button pulses from the bag count and nemaStikere.
 */
#include "album/screen/MainPageInterface.h"

#include "album/screen/SwitchScene.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MainPageInterface);

bool MainPageInterface::nemaStikere = false;

void MainPageInterface::ProveriDugmice() {
  auto postavi = [](Animator* a, bool on) {
    if (a) a->SetBool(kTreperi, on);
  };
  // Both branches write both animators, so a pulse from an earlier call is cleared. With a sticker
  // still to place, neither button pulses.
  if (SwitchScene::BrojKesica() > 0 && nemaStikere) {
    postavi(otvoriKesicu, true);
    postavi(otvoriShop, false);
    Log::Info("Ima kesice");
  } else {
    postavi(otvoriKesicu, false);
    postavi(otvoriShop, nemaStikere);
    if (nemaStikere) Log::Info("nema kesice");
  }
}

}  // namespace bamboo
