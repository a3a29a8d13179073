/*
 * Fills in the shared double-coins flow for connect three. The coin count comes from the level
 * manager through MenuFailedScript, and the two screen changes each switch another object on and
 * this one off. One class serves both offers, told apart by prviEkran.
 */
#include "minigames/arcade/match3/screens/DoubleCoinsScriptConnect.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Text.h"
#include "minigames/arcade/match3/screens/MenuFailedScript.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(DoubleCoinsScriptConnect);

void DoubleCoinsScriptConnect::Bind(FieldBinder& b) {
  PonudaDuplihNovcica::Bind(b);
  b("prviEkran", prviEkran)("KlikZvuk", KlikZvuk)("drugiEkranZaVideo", drugiEkranZaVideo)("krajEkran", krajEkran);
  b("brojKoinaBonus", brojKoinaBonus);
}

int DoubleCoinsScriptConnect::Koini() const { return MenuFailedScript::CoinsWon(); }

void DoubleCoinsScriptConnect::OnEnable() {
  PonudaDuplihNovcica::OnEnable();
  // The second screen names its bonus when it is first shown.
  if (!prviEkran && !bonusNapisan_ && brojKoinaBonus) {
    // A run that won 120 coins shows "+240". The flag then keeps that text for later enables, even
    // if the coin count has changed since.
    brojKoinaBonus->text = "+" + std::to_string(Koini() * 2);
    bonusNapisan_ = true;
  }
}

void DoubleCoinsScriptConnect::PriKliku() { miniigra::Klik(KlikZvuk); }

void DoubleCoinsScriptConnect::PrikaziDrugiEkran() {
  if (drugiEkranZaVideo) drugiEkranZaVideo->SetActive(true);
  gameObject()->SetActive(false);
}

void DoubleCoinsScriptConnect::ZavrsiBezVidea() {
  // With no end screen set, this offer still closes.
  if (krajEkran) krajEkran->SetActive(true);
  gameObject()->SetActive(false);
}

}  // namespace bamboo::match3
