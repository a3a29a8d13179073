/*
 * Shows the run's coins and, depending on which hook is called, swaps itself for the missing-bonus
 * screen or the end screen. The coin count is read from the shared SelectLevelManualy::run.
 */
#include "minigames/puzzle/drawlines/screens/RevievEkranPrvi.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/run/HudKontrola.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(RevievEkranPrvi);

void RevievEkranPrvi::Bind(FieldBinder& b) {
  PonudaDuplihNovcica::Bind(b);
  b("krajEkran", krajEkran)("missingBonus", missingBonus)("pauseDugme", pauseDugme)("coinsText", coinsText);
}

int RevievEkranPrvi::Koini() const { return SelectLevelManualy::run.brojOsvojenihNovcica; }

void RevievEkranPrvi::OnEnable() {
  PonudaDuplihNovcica::OnEnable();
  if (coinsText) coinsText->text = std::to_string(Koini());
  // The text above is refreshed at each showing, but the lock below runs once per component, as
  // nothing here clears prikazan_.
  if (prikazan_) return;
  prikazan_ = true;
  // The live HUD's button wins; the bound field serves only when no HUD instance exists.
  GameObject* dugme = HudKontrola::hudKontrola() ? HudKontrola::hudKontrola()->pauseDugme : pauseDugme;
  miniigra::DugmeUkljuceno(dugme, false);
}

void RevievEkranPrvi::PrikaziDrugiEkran() {
  if (missingBonus) missingBonus->SetActive(true);
  gameObject()->SetActive(false);
}

void RevievEkranPrvi::ZavrsiBezVidea() {
  if (krajEkran) krajEkran->SetActive(true);
  gameObject()->SetActive(false);
}

}  // namespace bamboo
