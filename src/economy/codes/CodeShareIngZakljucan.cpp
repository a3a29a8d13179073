/*
 * Turns a tap on one of three named buttons into a page change or an exit on CodeShareIngMain, and
 * exits on Back as well.
 */
#include "economy/codes/CodeShareIngZakljucan.h"

#include "economy/codes/CodeShareIng.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CodeShareIngZakljucan);

void CodeShareIngZakljucan::Klik(const std::string& ime) {
  if (ime != "xDugmeCodeSharingShopZakljucan" && ime != "DugmeCodeShareIngEnterCode" && ime != "DugmeCodeShareIngCMyCode")
    return;
  // Names of other objects have already returned, so they make no sound.
  PustiKlik();
  if (!CodeShareIngMain) return;
  if (ime == "xDugmeCodeSharingShopZakljucan")
    CodeShareIngMain->Exit();
  else if (ime == "DugmeCodeShareIngEnterCode")
    CodeShareIngMain->AktivirajEnterCode();
  else
    CodeShareIngMain->AktivirajCMyCode();
}

void CodeShareIngZakljucan::Nazad() {
  if (CodeShareIngMain) CodeShareIngMain->Exit();
}

}  // namespace bamboo
