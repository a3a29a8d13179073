/*
 * Runs a side scene's shop on top of the house shop's shared code and pays purchases on the spot.
 * Showing it picks a tab, fills in the prices and starts a video check that repeats every second.
 * Clicks pass through KlikZajednicki first and then through the names handled here. A purchase
 * asks coinsKontroler for the diamonds before anything is paid out, and a refusal leads to the
 * diamonds tab. Bought chests are kept as keys in KeyStore, which PodesiKovcege reads back to set
 * their look.
 */
#include "economy/standalone/ShopZaCoinsPosebanEkran.h"

#include <nlohmann/json.hpp>

#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/chest/KovceziSoba.h"
#include "economy/standalone/KontrolaProtokaKrozEkraneZaShop.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShopZaCoinsPosebanEkran);

namespace {

// Element n belongs to chest n + 1. PodesiKovcege tests only whether a key exists, so the value
// stored under it does not matter there.
constexpr const char* kKljuceviKovcega[] = {"kovceg1kupljen", "kovceg2kupljen", "kovceg3kupljen"};
constexpr const char* kVrednostKljuca = "aaaa";
constexpr const char* kNeotvoreniStikeri = "NeotvoreniStikeri";

void Postavi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Napisi(TextMesh* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

// The id is the one KupiKoine takes: 2 gives the event for 125 diamonds, which is also
// cenaKoinaUDijamantima[2]. An id outside 0 to 5 never indexes the table.
std::string ShopZaCoinsPosebanEkran::DogadjajKoina(int id) {
  static constexpr const char* kDogadjaji[] = {"",
                                               "coins_bought_pileofcoins_for_50_diamonds",
                                               "coins_bought_bagofcoins_for_125_diamonds",
                                               "coins_bought_sackofcoins_for_250_diamonds",
                                               "coins_bought_chestofcoins_for_550_diamonds",
                                               "coins_bought_potofcoins_for_1250_diamonds"};
  return id >= 0 && id < 6 ? kDogadjaji[id] : "";
}

void ShopZaCoinsPosebanEkran::Bind(FieldBinder& b) {
  BindZajednicko(b);
  // The scene's "kontrolaProtoka" fills the small flow's own pointer here, not the base field of
  // that name, which has another type.
  b("kontrolaProtoka", kontrolaProtokaZaShop)("kovceg3Otvoren", kovceg3Otvoren)("kovceg3Zatvoren",
                                                                                  kovceg3Zatvoren);
  b("objekatNaQuit", objekatNaQuit)("tipZatvaranja", tipZatvaranja);
}

void ShopZaCoinsPosebanEkran::InspectExtra(nlohmann::json& e) const {
  ShopZaCoinsEkran::InspectExtra(e);
  e["tipZatvaranja"] = tipZatvaranja;
}

// ---------------------------------------------------------------- showing

void ShopZaCoinsPosebanEkran::OnEnable() {
  upaljenFrame_ = time().frameCount();
  rez2dKamera.clear();
  aktivanSlajder = false;
  // Diamonds open only when their flag stands alone; with both flags set, or neither, the coins
  // tab wins.
  if (Konstante::diamondsShop && !Konstante::coinsShop)
    UpaliShopZaDijamante();
  else
    UpaliShopZaKoine();
  PodesiCenu();
  ProveraVidea();
  InvokeRepeating("ProveraVidea", 1, 1);
  Mostu("ProveriNet");
}

void ShopZaCoinsPosebanEkran::Start() {
  // This build is not for the store the guard names, so it only reports; the shop was set up when
  // it was shown and keeps working.
  Log::Error(kGreskaStora);
}

void ShopZaCoinsPosebanEkran::PodesiCenu() {
  // Stops at the shorter of the two lists, so a scene with fewer labels is fine. Label 0 keeps the
  // place and alignment the scene gave it; the others are moved and set to the left.
  for (size_t i = 0; i < ceneInapovaTXT.size() && i < cenaKoinaUDijamantima.size(); ++i) {
    TextMesh* t = ceneInapovaTXT[i];
    if (!t) continue;
    if (i >= 1) {
      t->transform().setLocalPosition(kPolozajCeneKoina);
      t->anchor = TextAnchor::MiddleLeft;
      t->alignment = TextAlignment::Left;
    }
    t->text = std::to_string(cenaKoinaUDijamantima[i]);
  }
  const std::string* dijamanti[] = {&Konstante::cenaSpecialOfferD, &Konstante::paketD1, &Konstante::paketD2,
                                    &Konstante::paketD3,           &Konstante::paketD4, &Konstante::paketD5};
  for (size_t i = 0; i < ceneInapovaDiamondsTXT.size() && i < 6; ++i) Napisi(ceneInapovaDiamondsTXT[i], *dijamanti[i]);
  for (size_t i = 0; i < ceneKovceziTXT.size() && i < 3; ++i)
    Napisi(ceneKovceziTXT[i], std::to_string(Konstante::ceneKovcezi[i]));
}

// The hiding comes after the base call so that it has the last word on both objects.
void ShopZaCoinsPosebanEkran::PodesiDugmice() {
  ShopZaCoinsEkran::PodesiDugmice();
  // The special coin pack is never offered here.
  Postavi(specialOfferDugme, false);
  Postavi(specialOfferDugme2, false);
}

void ShopZaCoinsPosebanEkran::PodesiKovcege() {
  GameObject* otvoren[] = {kovceg1Otvoren, kovceg2Otvoren, kovceg3Otvoren};
  GameObject* zatvoren[] = {kovceg1Zatvoren, kovceg2Zatvoren, kovceg3Zatvoren};
  // The open and closed pictures are always opposites, and a chest's reward preview goes away once
  // its key exists.
  for (size_t n = 0; n < 3; ++n) {
    const bool kupljen = KeyStore::HasKey(kKljuceviKovcega[n]);
    Postavi(otvoren[n], kupljen);
    Postavi(zatvoren[n], !kupljen);
    if (n < rewards.size()) Postavi(rewards[n], !kupljen);
  }
}

// A drag blocks at once, but its end lifts the block only after kKasnjenjeSlajderKraj, 0.1 s, so
// the release is not taken for a click. Cancelling first keeps the end of an earlier drag from
// lifting the block of a new one.
void ShopZaCoinsPosebanEkran::AktivanSlajder(bool aktivan) {
  CancelInvoke("SkiniSlajder");
  if (aktivan)
    aktivanSlajder = true;
  else
    Invoke("SkiniSlajder", kKasnjenjeSlajderKraj);
}

// ---------------------------------------------------------------- clicks and buying

void ShopZaCoinsPosebanEkran::KlikNa2DObjekat(const std::string& ime) {
  if (ime.empty() || KlikZajednicki(ime)) return;
  if (ime == "DugmeShopItemShare") {
    if (kontrolaProtokaZaShop) kontrolaProtokaZaShop->UpaliSharePonude();
  } else if (ime == "DugmeShopItemFollow") {
    if (kontrolaProtokaZaShop) kontrolaProtokaZaShop->UpaliFollowPonude();
  } else if (ime == "CoinsShopDugme" || ime == "CoinsHolderDugme") {
    UpaliShopZaKoine();
  } else if (ime == "DiamondsShopDugme" || ime == "DiamondsHolderDugme") {
    UpaliShopZaDijamante();
  } else if (ime == "DugmeKovceg1" || ime == "DugmeKovceg2" || ime == "DugmeKovceg3") {
    // The last character gives the number: "DugmeKovceg2" yields '2' - '0' = 2.
    KupiKovceg(ime.back() - '0');
  }
  // "PremiumShopDugme" does nothing here: the chests tab is reached only through the scene's wiring.
}

void ShopZaCoinsPosebanEkran::KupiKoine(int id) {
  if (id < 0 || size_t(id) >= cenaKoinaUDijamantima.size()) return;
  if (!coinsKontroler || !coinsKontroler->ProveriDaLiImaDovoljnoDijamanataIKupi(cenaKoinaUDijamantima[size_t(id)]))
    return UpaliShopZaDijamante();
  Log::Info("kupio koine");
  // Prices and payouts are indexed one apart: id 2 costs element 2 of the prices, 125, and pays
  // element 3 of dobitakCoinShop.
  coinsKontroler->PovecajBrojKoina(Konstante::dobitakCoinShop[size_t(id) + 1]);
  Mostu("LogujFlurryDogadjaj", DogadjajKoina(id));
}

void ShopZaCoinsPosebanEkran::KupiKovceg(int kovceg) {
  if (kovceg < 1 || kovceg > 3) return;
  // Chests count from 1 and the tables from 0, so chest 3 uses element 2; the range check above
  // must stay ahead of this.
  if (!coinsKontroler || !coinsKontroler->ProveriDaLiImaDovoljnoDijamanataIKupi(Konstante::ceneKovcezi[size_t(kovceg - 1)]))
    return UpaliShopZaDijamante();
  KeyStore::SetString(kKljuceviKovcega[kovceg - 1], kVrednostKljuca);
  // No chest screen here: the coins and sticker bags are paid now, the items at the next house start.
  const KovceziSoba::Sadrzaj& s = KovceziSoba::SadrzajKovcega(kovceg);
  if (s.koini > 0) coinsKontroler->PovecajBrojKoina(s.koini);
  // New bags are added to those still unopened, with the total held between 0 and kNajveciBrojac.
  if (s.kesice > 0)
    KeyStore::SetInt(kNeotvoreniStikeri,
                     KeyStore::SumInRange(KeyStore::GetIntInRange(kNeotvoreniStikeri, 0, 0, KeyStore::kNajveciBrojac), s.kesice,
                                          0, KeyStore::kNajveciBrojac));
  // Has to follow the key's writing, since it reads that key to show the chest as open.
  PodesiKovcege();
}

// ---------------------------------------------------------------- closing

void ShopZaCoinsPosebanEkran::Zatvori() {
  Log::Info(kZatvaranje);
  // Every scene's kind closes the same way, so that no side scene is left with a shop it cannot close.
  Postavi(objekatNaQuit, true);
  // The opener activates the shop's parent, so the parent is what must be hidden; hiding this
  // object alone would leave it off at the next opening. Without a parent the object hides itself.
  GameObject* roditelj = gameObject()->parent();
  (roditelj ? roditelj : gameObject())->SetActive(false);
}

void ShopZaCoinsPosebanEkran::Nazad() {
  // While this flag is set, Back goes to the bridge and the shop stays up.
  if (Konstante::Chartboost) return Mostu("SkloniChartboost");
  Zatvori();
}

}  // namespace bamboo
