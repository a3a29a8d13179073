/*
 * Runs a reward notice from its opening to its closing. Enabling it marks a dialog as active and
 * picks the icon from the static payment currency, so that must be set beforehand; disabling it
 * clears both. Update turns the Back key and taps into a close request, which goes as a message to
 * the screen flow's object instead of switching the notice off here.
 */
#include "economy/dialogs/RewardDijalogController.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(RewardDijalogController);

bool RewardDijalogController::PrikaziDijamant(Valuta placeno, bool coinsShop, bool diamondsShop) {
  // A stated currency beats the tabs: a coin payment shows the coin even with the diamonds tab on.
  if (placeno != Valuta::Nepoznata) return placeno == Valuta::Dijamanti;
  return !coinsShop && diamondsShop;
}

void RewardDijalogController::Bind(FieldBinder& b) {
  BindZajednicko(b);
  b("kontrolaProtoka", kontrolaProtoka);
}

void RewardDijalogController::BindZajednicko(FieldBinder& b) {
  b("kontrolaZvuka", kontrolaZvuka)("HudCamera", HudCamera)("icoCoin", icoCoin)("icoDiam", icoDiam);
}

GameObject* RewardDijalogController::Protok() const {
  return kontrolaProtoka ? kontrolaProtoka->gameObject() : nullptr;
}

void RewardDijalogController::OnEnable() {
  upaljenFrame_ = time().frameCount();
  Konstante::dialogActive = true;
  const bool dijamant = PrikaziDijamant(isplaceno, Konstante::coinsShop, Konstante::diamondsShop);
  if (icoDiam) icoDiam->SetActive(dijamant);
  if (icoCoin) icoCoin->SetActive(!dijamant);
}

void RewardDijalogController::OnDisable() {
  // Time runs at normal speed again after closing, whatever the scale was before.
  engine().time().setTimeScale(1);
  Konstante::dialogActive = false;
  // Forgotten here so that the next notice doesn't inherit this payment's currency.
  isplaceno = Valuta::Nepoznata;
}

void RewardDijalogController::Update() {
  // The tap or key that opened the notice is not one for it.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyDown(Input::kBackKey)) {
    if (Konstante::Chartboost) {
      if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    } else {
      Zatvori();
    }
    // Back uses up the frame, so a tap in the same frame is not handled as well.
    return;
  }
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void RewardDijalogController::KlikNa2DObjekat(std::string name) {
  if (name.empty()) return;
  // The click sounds for any named object that is hit, not just for the two closing buttons.
  if (kontrolaZvuka)
    kontrolaZvuka->PustiZvukInterface(0);
  else
    ekrani::PustiZvukInterface(engine(), 0);
  if (name == "xDugmeRewardDijalog" || name == "OKDugme") Zatvori();
}

void RewardDijalogController::Zatvori() {
  GameObject* tok = Protok();
  // Without a flow object nothing closes, and a waiting offer flag stays set.
  if (!tok) return;
  if (upaliSharePonudePosle || upaliFollowPonudePosle) {
    // The choice is copied before both flags are cleared. If both were set, share wins and the
    // follow request is dropped.
    const bool share = upaliSharePonudePosle;
    upaliSharePonudePosle = upaliFollowPonudePosle = false;
    tok->SendMessage(share ? "UpaliSharePonude" : "UpaliFollowPonude");
    return;
  }
  tok->SendMessage("UgasiSveDijalogeBezPustanjeAnimcije");
}

}  // namespace bamboo
