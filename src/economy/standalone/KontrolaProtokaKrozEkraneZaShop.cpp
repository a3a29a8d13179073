/*
 * Switches a side scene between its shop, its wheel and its dialogs by changing which bound
 * objects are active; it keeps no other state. Shop and wheel replace each other, while the offers
 * and the reward notice are toggled without touching either. An unbound object is no error: its
 * step is skipped.
 */
#include "economy/standalone/KontrolaProtokaKrozEkraneZaShop.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaProtokaKrozEkraneZaShop);

namespace {

void Postavi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void KontrolaProtokaKrozEkraneZaShop::Bind(FieldBinder& b) {
  b("sharePonudeDijalog", sharePonudeDijalog)("followPonudeDijalog", followPonudeDijalog)("rewardDijalog",
                                                                                         rewardDijalog);
  b("rewardText", rewardText)("wheelDijalog", wheelDijalog)("shopEkran", shopEkran);
}

void KontrolaProtokaKrozEkraneZaShop::UpaliSharePonude() { Postavi(sharePonudeDijalog, true); }

void KontrolaProtokaKrozEkraneZaShop::UpaliFollowPonude() { Postavi(followPonudeDijalog, true); }

// For 50 the label reads "+50". It is written before the notice is shown, and a missing label does
// not keep the notice from appearing.
void KontrolaProtokaKrozEkraneZaShop::PodesiRewardDijalog(int vrednost) {
  if (rewardText) rewardText->text = "+" + std::to_string(vrednost);
  UpaliRewardDijalog();
}

void KontrolaProtokaKrozEkraneZaShop::UpaliRewardDijalog() {
  Postavi(rewardDijalog, true);
  Postavi(sharePonudeDijalog, false);
  Postavi(followPonudeDijalog, false);
}

void KontrolaProtokaKrozEkraneZaShop::UgasiSveDijalogeBezPustanjeAnimcije() {
  Postavi(sharePonudeDijalog, false);
  Postavi(followPonudeDijalog, false);
  Postavi(rewardDijalog, false);
}

void KontrolaProtokaKrozEkraneZaShop::UpaliWheelOfFortuneEkran() {
  // A video watched from the wheel itself (its spin-again button) is another spin of the wheel
  // that is up.
  if (wheelDijalog && wheelDijalog->activeInHierarchy()) {
    // The wheel learns of the video by message, and the early return leaves the shop as it is.
    wheelDijalog->SendMessage("OdgledaoJeVideo");
    return;
  }
  Postavi(wheelDijalog, true);
  Postavi(shopEkran, false);
}

void KontrolaProtokaKrozEkraneZaShop::UpaliShop() {
  Postavi(shopEkran, true);
  Postavi(wheelDijalog, false);
}

}  // namespace bamboo
