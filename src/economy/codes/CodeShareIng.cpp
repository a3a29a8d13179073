/*
 * Switches between sub-panels through Aktiviraj, which hides them all when given null.
 */
#include "economy/codes/CodeShareIng.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CodeShareIng);

void CodeShareIng::OnEnable() {
  for (GameObject* o : sakrij)
    if (o) o->SetActive(false);
  if (KeyStore::HasKey(kKljucKovceg1))
    AktivirajCMyCode();
  else
    AktivirajMain();
}

// Shows the whole list again, whatever state each object had before the panel opened.
void CodeShareIng::OnDisable() {
  for (GameObject* o : sakrij)
    if (o) o->SetActive(true);
}

void CodeShareIng::Aktiviraj(GameObject* panel) {
  // Hide first, so the shown panel's OnEnable runs last.
  for (GameObject* o : {CodeShareingMainLocked, CodeShareingCMyCode, CodeShareIngEntercode})
    if (o && o != panel) o->SetActive(false);
  if (panel) panel->SetActive(true);
}

// Hiding this object runs OnDisable, so the sakrij objects are back before the shop is told to
// show its chests.
void CodeShareIng::Exit() {
  Aktiviraj(nullptr);
  gameObject()->SetActive(false);
  if (ShopZaCoins) ShopZaCoins->SendMessage("UpaliShopZaKovcege");
}

}  // namespace bamboo
