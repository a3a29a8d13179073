/*
 * Fills in the shared offer for one game, with prviEkran deciding which of the two screens an
 * instance is. Both read the same static coin count, so it has to be set before a screen is shown.
 */
#include "minigames/puzzle/shell/ReviveEkranTapTheColor.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ReviveEkranTapTheColor);

void ReviveEkranTapTheColor::Bind(FieldBinder& b) {
  PonudaDuplihNovcica::Bind(b);
  b("prviEkran", prviEkran)("missingBonus", missingBonus)("brojKoinaBonus", brojKoinaBonus)("kontrola", kontrola);
}

void ReviveEkranTapTheColor::OnEnable() {
  PonudaDuplihNovcica::OnEnable();
  // Written on each showing, since the count changes between runs: 30 coins give "+60".
  if (!prviEkran && brojKoinaBonus) brojKoinaBonus->text = "+" + std::to_string(2 * brojOsvojenihnovcica);
}

void ReviveEkranTapTheColor::PrikaziDrugiEkran() {
  if (missingBonus) missingBonus->SetActive(true);
  gameObject()->SetActive(false);
}

void ReviveEkranTapTheColor::ZavrsiBezVidea() {
  if (kontrola) kontrola->SendMessage("PoginuoSigurno", {}, SendMessageOptions::DontRequireReceiver);
}

// Skips the coin threshold that Ne applies: with 10 coins "NoDugme" on the first screen ends the
// run, but this button still shows the second.
bool ReviveEkranTapTheColor::DrugoDugme(const std::string& name) {
  if (name != "XBonusDugme") return false;
  if (prviEkran)
    PrikaziDrugiEkran();
  else
    ZavrsiBezVidea();
  return true;
}

}  // namespace bamboo
