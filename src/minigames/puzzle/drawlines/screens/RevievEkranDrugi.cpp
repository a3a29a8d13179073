/*
 * Offers twice the coins held in SelectLevelManualy::run and, when declined, swaps itself for the
 * end screen.
 */
#include "minigames/puzzle/drawlines/screens/RevievEkranDrugi.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(RevievEkranDrugi);

void RevievEkranDrugi::Bind(FieldBinder& b) {
  PonudaDuplihNovcica::Bind(b);
  b("coinsText", coinsText)("krajEkran", krajEkran);
}

int RevievEkranDrugi::Koini() const { return SelectLevelManualy::run.brojOsvojenihNovcica; }

void RevievEkranDrugi::OnEnable() {
  PonudaDuplihNovcica::OnEnable();
  // A run of 60 coins reads "120" here; only the text is doubled, the run's own count stays 60.
  if (coinsText) coinsText->text = std::to_string(2 * Koini());
}

void RevievEkranDrugi::ZavrsiBezVidea() {
  if (krajEkran) krajEkran->SetActive(true);
  gameObject()->SetActive(false);
}

}  // namespace bamboo
