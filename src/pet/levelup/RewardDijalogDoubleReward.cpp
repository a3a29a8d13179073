/*
 * Shows the doubled coins and diamonds and waits for the player to dismiss them. OnEnable writes
 * the two static amounts into the texts once, so they must be set before the dialog is enabled.
 * Update passes Back or a tap on to the screen flow, which does the closing.
 */
#include "pet/levelup/RewardDijalogDoubleReward.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "pet/level/TekstNaObjektu.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(RewardDijalogDoubleReward);

void RewardDijalogDoubleReward::Bind(FieldBinder& b) {
  b("coinsReward", coinsReward)("diamondsReward", diamondsReward)("kamera", kamera);
  b("kontrolaProtoka", kontrolaProtoka);
}

void RewardDijalogDoubleReward::OnEnable() {
  upaljenFrame_ = time().frameCount();
  Konstante::dialogActive = true;
  TekstNaObjektu::Postavi(coinsReward, std::to_string(coins));
  TekstNaObjektu::Postavi(diamondsReward, std::to_string(diamonds));
}

void RewardDijalogDoubleReward::OnDisable() {
  // Time runs at normal speed again after the dialog, whatever scale was in force while it was
  // open.
  engine().time().setTimeScale(1);
  Konstante::dialogActive = false;
}

void RewardDijalogDoubleReward::Update() {
  // The tap or key that opened the dialog is not one for it.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyUp(Input::kBackKey)) {
    ekrani::NazadNaDijalogu(engine(), kontrolaProtoka);
    return;
  }
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void RewardDijalogDoubleReward::KlikNa2DObjekat(const std::string& name) {
  // A tap on nothing makes no sound; a tap on some other named object clicks but closes nothing.
  if (name.empty()) return;
  ekrani::PustiZvukInterface(engine(), 0);
  if ((name == "xDugmeRewardDijalog" || name == "OKDugme") && kontrolaProtoka)
    kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
}

}  // namespace bamboo
