#pragma once
// The shop of the side scenes that have no house screen flow (the sticker album, the nail salon).
// It is the house shop with fewer parts: coins bought with diamonds and the diamond packs, no friend
// codes, no chest screen. Coin purchases report an analytics event; a chest bought here is paid,
// marked owned and pays its coins and sticker bags at once (its items come at the next house start).
// Closing shows the scene object `objekatNaQuit` and hides the shop's parent, whatever the scene.
#include <string>

#include "economy/shop/ShopZaCoinsEkran.h"

namespace bamboo {

class KontrolaProtokaKrozEkraneZaShop;

class ShopZaCoinsPosebanEkran : public ShopZaCoinsEkran {
  BAMBOO_COMPONENT(ShopZaCoinsPosebanEkran)
 public:
  static constexpr const char* kGreskaStora = "GRESKA!!!!!!!! NE MOZE OVAJ SHOP NA AMAZON";
  static constexpr const char* kZatvaranje = "zavisi u kojoj si sceni";
  // The coins-tab price texts sit left-aligned just right of their diamond.
  static constexpr Vec3 kPolozajCeneKoina{-0.45f, 0, 0};

  // How the shop closes, by scene (scene data).
  enum class EventZatvaranjeShopa { StikeriScena = 0, Manikir = 1, Sminkanje = 2, TrudnaSoba = 3 };

  // The analytics event of a coin pack ("" for the free pack 0).
  static std::string DogadjajKoina(int id);

  KontrolaProtokaKrozEkraneZaShop* kontrolaProtokaZaShop = nullptr;  // "kontrolaProtoka" in the scene
  GameObject* kovceg3Otvoren = nullptr;
  GameObject* kovceg3Zatvoren = nullptr;
  GameObject* objekatNaQuit = nullptr;
  int tipZatvaranja = int(EventZatvaranjeShopa::StikeriScena);

  ShopZaCoinsPosebanEkran() { mestoVidea_ = "minigames"; }

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void Start() override;

  void PodesiCenu();
  void PodesiDugmice() override;
  void PodesiKovcege() override;
  void PodesiShopZaAmazon() {}
  // A drag starts at once; its end is cleared 0.1 s later.
  void AktivanSlajder(bool aktivan);
  void PoceoSlajder() { AktivanSlajder(true); }
  void ZavrsioSlajder() { AktivanSlajder(false); }

  void KlikNa2DObjekat(const std::string& ime) override;
  void KupiKoine(int id) override;
  void KupiKovceg(int kovceg);
  // A bought chest opens nothing here.
  void KupljenKovceg1() {}
  void KupljenKovceg2() {}
  void KupljenKovceg3() {}

  void Zatvori() override;
  void Nazad() override;
};

void ShopZaCoinsPosebanEkran::RegisterMethods(auto& t) {
  using S = ShopZaCoinsPosebanEkran;
  ShopZaCoinsEkran::RegisterMethods(t);
  t.Add("AktivanSlajder", &S::AktivanSlajder);
  t.Add("PoceoSlajder", &S::PoceoSlajder);
  t.Add("ZavrsioSlajder", &S::ZavrsioSlajder);
  t.Add("KupljenKovceg1", &S::KupljenKovceg1);
  t.Add("KupljenKovceg2", &S::KupljenKovceg2);
  t.Add("KupljenKovceg3", &S::KupljenKovceg3);
}

}  // namespace bamboo
