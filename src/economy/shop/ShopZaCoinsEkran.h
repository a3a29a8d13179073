#pragma once
// The house shop, full-screen screen 6 ("6.ShopZaCoinsEkran"). Three tabs share one frame: the
// chests bought with diamonds (each opened card by card on the chest screen), six coin packs
// bought with diamonds, and the diamond packs sold through the host's store. Both money tabs also
// carry a rewarded-video button and the share and follow offers. The hub opens the shop only
// through UpaliShopZaPremium, so it always opens on the chests tab; closing it goes back to the
// screen whose origin flag in Konstante was set first, or to the current room.
//
// Packs and chests are clicked by their object names; the tables below give what each costs and
// pays. A drag of a money tab's list is no click: the list reports it through AktivanSlajder.
#include <array>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class CoinsKontroler;
class ItemsControllScript;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class PonudeZaShop;
class TextMesh;

class ShopZaCoinsEkran : public Component {
  BAMBOO_COMPONENT(ShopZaCoinsEkran)
 public:
  static constexpr const char* kObjectName = "6.ShopZaCoinsEkran";
  static constexpr int kCenaKovcega1 = 100;
  static constexpr float kKasnjenjeSlajderPocetak = 0.25f, kKasnjenjeSlajderKraj = 0.1f;
  static constexpr float kKasnjenjePosleResume = 0.5f;

  // One pack button: its object name and id (the coins tab and the diamonds tab share the names)
  // and the store product the diamonds tab sells under it.
  struct Paket {
    const char* dugme;
    const char* proizvod;
  };
  static constexpr std::array<Paket, 6> kPaketi{{{"DugmeShopItemSpecial", "SpecialOfferDijamanti"},
                                                 {"DugmeShopItemHandfull", "PaketDijamanti1"},
                                                 {"DugmeShopItemPile", "PaketDijamanti2"},
                                                 {"DugmeShopItemBag", "PaketDijamanti3"},
                                                 {"DugmeShopItemChest", "PaketDijamanti4"},
                                                 {"DugmeShopItemSafe", "PaketDijamanti5"}}};
  // The pack id of a button name, -1 for any other name.
  static int IdPaketa(const std::string& ime);
  // Diamonds asked for chest 1 to 3 (chest 1 has its own fixed price here).
  static int CenaKovcega(int kovceg);

  // --- scene references ---
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  CoinsKontroler* coinsKontroler = nullptr;
  ItemsControllScript* itemsControl = nullptr;
  GameObject* sharePonude = nullptr;
  GameObject* followPonude = nullptr;
  GameObject* shareGO = nullptr;
  GameObject* followGO = nullptr;
  GameObject* shareGOdijamanti = nullptr;
  GameObject* followGOdijamanti = nullptr;
  TextMesh* brojKoinaShare = nullptr;
  TextMesh* brojKoinaFollow = nullptr;
  TextMesh* brojDiamondsShare = nullptr;
  TextMesh* brojDiamondsFollow = nullptr;
  Camera* HudCamera = nullptr;
  std::vector<TextMesh*> ceneInapovaTXT;
  std::vector<TextMesh*> ceneInapovaDiamondsTXT;
  std::vector<TextMesh*> ceneKovceziTXT;
  GameObject* specialOfferDugme = nullptr;
  GameObject* specialOfferDugme2 = nullptr;
  GameObject* specialOfferDugmeD = nullptr;
  GameObject* specialOfferDugmeD2 = nullptr;
  GameObject* videoAktivanDugme = nullptr;
  GameObject* videoAktivanDugme2 = nullptr;
  GameObject* videoNeaktivanDugme = nullptr;
  GameObject* videoNeaktivanDugme2 = nullptr;
  GameObject* chestsDeo = nullptr;
  GameObject* coinsDeo = nullptr;
  GameObject* diamondsDeo = nullptr;
  GameObject* CodeShareIngDeo = nullptr;
  GameObject* kovceg1Otvoren = nullptr;
  GameObject* kovceg1Zatvoren = nullptr;
  GameObject* kovceg2Otvoren = nullptr;
  GameObject* kovceg2Zatvoren = nullptr;
  std::vector<GameObject*> rewards;  // the preview of chest n is element n - 1
  GameObject* canvasScrollCoins = nullptr;
  GameObject* canvasScrollDiamonds = nullptr;
  std::vector<GameObject*> rewardTexts;  // holders of the amount labels, each with a child "Text"
  Color textColorForNumbers{1, 1, 1, 1};
  Color outlineColorForNumbers{0, 0, 0, 1};
  Color bojaZelenaNaDugme{0.3f, 0.69f, 0.48f, 1};
  std::vector<GameObject*> zaGashenje;
  GameObject* dugmePremium = nullptr;
  GameObject* dodelaNagradaEkran = nullptr;
  GameObject* dodelaNagradaEkran3D = nullptr;
  std::vector<int> cenaKoinaUDijamantima{0, 50, 125, 250, 500, 1250};

  // --- state ---
  std::string rez2dKamera;  // the object pressed
  std::string pom;          // the object whose button animation runs
  GameObject* canvasScroll = nullptr;
  bool aktivanSlajder = false;

  void Bind(FieldBinder& b) override;
  // The fields the side scenes' copy shares.
  void BindZajednicko(FieldBinder& b);
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& e) const override;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // --- tabs ---
  void UpaliShopZaKovcege();
  void UpaliShopZaKoine();
  void UpaliShopZaDijamante();
  virtual void PodesiKovcege();
  void PodesiCenu();
  virtual void PodesiDugmice();
  void PodesiDugmicePosleProvere() { PodesiDugmice(); }
  // The tab by the flags the opening set: coins, diamonds, or else the chests.
  void IzaberiTab();
  void PodesiShopZaAmazon();
  // The amount labels take their colours.
  void ObojiTekstove();
  // The video buttons follow Konstante::imaVideoReklame; then the bridge checks again.
  void ProveraVidea();

  // --- the scroll guard ---
  void AktivanSlajder(bool aktivan);
  // For the lists' drag events, which carry no argument.
  void PoceoSlajder() { AktivanSlajder(true); }
  void ZavrsioSlajder() { AktivanSlajder(false); }

  // --- the friend-code panel ---
  void UpaliKodShareingSistem();
  void UgasiCodeShareingDeo();
  void MojaSifra(std::string code);
  void NeispravnaSifra();
  void KupioKovcegUzPomocKoda();

  // --- buying ---
  virtual void KlikNa2DObjekat(const std::string& ime);
  virtual void KupiKoine(int id);
  // Pays chest 1, 2 or 3 and opens it; too few diamonds open the diamonds tab.
  void KupiKovceg(int kovceg);
  void KupljenKovceg1() { KupljenKovceg(1); }
  void KupljenKovceg2() { KupljenKovceg(2); }
  void KupljenKovceg3() { KupljenKovceg(3); }

  // --- closing ---
  virtual void Zatvori();
  virtual void Nazad();

 protected:
  // What both copies of the shop do with a click first: the click sound, then the close button, the
  // rewarded-video button and the six packs. False when the name is none of those.
  bool KlikZajednicki(const std::string& ime);
  // Where the once-a-second video check says it is asked from.
  const char* mestoVidea_ = "ostalo";
  void KupljenKovceg(int kovceg);
  void PrikaziTab(GameObject* tab);
  void IzaberiListu(GameObject* lista);
  void PostaviSlajder() { aktivanSlajder = true; }
  void SkiniSlajder() { aktivanSlajder = false; }
  // The previous room, then the sleep dialog that the diamonds allow.
  void VratiNaDijalogSpavanja();
  void Mostu(const char* metoda, const std::string& arg);
  void Mostu(const char* metoda);
  PonudeZaShop* Ponude(GameObject* o) const;
  void ZavrsiAnimacijuDugmeta();

  int64_t upaljenFrame_ = -1;  // the frame the shop was shown in
};

void ShopZaCoinsEkran::RegisterMethods(auto& t) {
  using S = ShopZaCoinsEkran;
  t.Add("UpaliShopZaKovcege", &S::UpaliShopZaKovcege);
  t.Add("UpaliShopZaKoine", &S::UpaliShopZaKoine);
  t.Add("UpaliShopZaDijamante", &S::UpaliShopZaDijamante);
  t.Add("PodesiDugmice", &S::PodesiDugmice);
  t.Add("PodesiDugmicePosleProvere", &S::PodesiDugmicePosleProvere);
  t.Add("ProveraVidea", &S::ProveraVidea);
  t.Add("AktivanSlajder", &S::AktivanSlajder);
  t.Add("PoceoSlajder", &S::PoceoSlajder);
  t.Add("ZavrsioSlajder", &S::ZavrsioSlajder);
  t.Add("PostaviSlajder", &S::PostaviSlajder);
  t.Add("SkiniSlajder", &S::SkiniSlajder);
  t.Add("UpaliKodShareingSistem", &S::UpaliKodShareingSistem);
  t.Add("UgasiCodeShareingDeo", &S::UgasiCodeShareingDeo);
  t.Add("MojaSifra", &S::MojaSifra);
  t.Add("NeispravnaSifra", &S::NeispravnaSifra);
  t.Add("KupioKovcegUzPomocKoda", &S::KupioKovcegUzPomocKoda);
  t.Add("KupiKoine", &S::KupiKoine);
  t.Add("KupljenKovceg1", &S::KupljenKovceg1);
  t.Add("KupljenKovceg2", &S::KupljenKovceg2);
  t.Add("KupljenKovceg3", &S::KupljenKovceg3);
}

}  // namespace bamboo
