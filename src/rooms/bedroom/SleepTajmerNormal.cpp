/*
 * Maps this dialog's button names to a purchase, the video or a shop. A paid wake-up goes through
 * OdgledaoVideoSkipSleep, so it runs the same skip as a watched video.
 */
#include "rooms/bedroom/SleepTajmerNormal.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SleepTajmerNormal);

void SleepTajmerNormal::Bind(FieldBinder& b) {
  SleepTajmerDijalog::Bind(b);
  b("kontrolaNovcica", kontrolaNovcica);
}

void SleepTajmerNormal::Prikazan() {
  // These are the four objects the skip toggles; setting them here makes each showing start with
  // the real time visible.
  for (auto [o, da] : {std::pair{ceoEkran, true}, {pravoVremeDoKraja, true}, {skipEfekat, false}, {laznoVremeDoKraja, false}})
    if (o) o->SetActive(da);
}

void SleepTajmerNormal::Dugme(std::string_view ime) {
  if (ime == "DijamantDugme") {
    // The price follows the sleep meter every frame; a balance short of it pays nothing.
    if (kontrolaNovcica && kontrolaNovcica->ProveriDaLiImaDovoljnoDijamanataIKupi(Konstante::brojDijamanataZaBudjenje))
      OdgledaoVideoSkipSleep();
  } else if (ime == "ShopDugme") {
    UShop();
  } else if (ime == "WatchVideoToSkipSleepDugme") {
    Video();
  } else if (ime == "CoinsHolderDugme") {
    // Unlike UShop, the two counter buttons do not set vratiMeNaDijalogSpavanja.
    ZatvoriSve();
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaCoins();
  } else if (ime == "DiamondsHolderDugme") {
    ZatvoriSve();
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaDijamante();
  }
}

}  // namespace bamboo
