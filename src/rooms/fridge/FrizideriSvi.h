#pragma once
// The fridge, full-screen screen 9 ("9ShopFrizideriSviEkran"): the kitchen's food shop. One food
// category a page, six pages turned with two arrows (potions only through PodesiPrviEkran); a tap
// on an item buys one unit with coins or diamonds into the food stock, and a copy of the item
// jumps off its shelf. Short of money, the not-enough-coins dialog opens and the shop remembers
// to come back here. The page shown, the page whose prices apply and the category credited are
// always the same one: a tap on a category name turns to its page.
//
// The items come from the food table (KatalogHrane); each page holds the items "Hrana0" ... with a
// picture "Slika", a name "Ime" and a price button "Dugme". While the fridge is shown it holds the
// seven stock arrays; each purchase is stored at once, since its price already is.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "pet/level/LevelElement.h"
#include "rooms/fridge/PodesiDugmeHrana.h"
#include "rooms/kitchen/KatalogHrane.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {

class Camera;
class CoinsKontroler;
class KontrolaProtokaKrozEkrane;
class TextMesh;

class FrizideriSvi : public Component {
  BAMBOO_COMPONENT(FrizideriSvi)
 public:
  static constexpr const char* kObjectName = "9ShopFrizideriSviEkran";
  static constexpr int kBrojStranica = 6;  // the pages the arrows turn
  static constexpr int kPrviNaslov = 188;  // interface text of page 0's title
  static constexpr int kCenaVideoHrane = 10;
  // How long a page slides in or out (its animator's clips).
  static constexpr float kTrajanjeKlizanja = 0.3f;
  // An item name's character size, and the widest it may be on its shelf.
  static constexpr float kVelicinaImena = 0.1f;
  static constexpr float kSirinaImena = 2.05f;
  static constexpr std::array<const char*, 7> imenaEkrana = {
      "DrinksDugme", "FastFoodDugme", "FruitsDugme", "MealsDugme", "SweetsDugme", "VeggiesDugme", "PotionsDugme"};

  struct PodesavanjaHrane {
    std::string imeHrane;  // empty: no food in this slot
    KatalogHrane::TipKupovineHrane tipOtkljucavanja = KatalogHrane::TipKupovineHrane::Novcic;
    int cenaHrane = 0;
    int energijaHrane = 0;
    PodesiDugmeHrana* dugmePodesavanje = nullptr;
    void Bind(FieldBinder& b) {
      b("imeHrane", imeHrane)("tipOtkljucavanja", tipOtkljucavanja)("cenaHrane", cenaHrane)("energijaHrane", energijaHrane);
      b("dugmePodesavanje", dugmePodesavanje);
    }
  };
  struct TipHrane {
    std::string vrstaHrane;
    bool zakljucanaHrana = false;
    int zakljucanaHranaDoNivoa = 1;
    GameObject* ekraniSaHranama = nullptr;
    // Filled from the food table when the scene leaves it empty; index = stock slot.
    std::vector<PodesavanjaHrane> podHrane;
    void Bind(FieldBinder& b) {
      b("vrstaHrane", vrstaHrane)("zakljucanaHrana", zakljucanaHrana)("zakljucanaHranaDoNivoa", zakljucanaHranaDoNivoa);
      b("ekraniSaHranama", ekraniSaHranama)("podHrane", podHrane);
    }
  };

  std::vector<TipHrane> tipHrane;
  int trenutniEkran = 0;
  int prethodnaStranica = 0;
  // The "Stanje" each page was given last (its animator gets the same).
  std::vector<int> stanjeStranica;
  bool aktivnaHranaDrinks = false, aktivnaHranaFastFood = false, aktivnaHranaFrutis = false,
       aktivnaHranaMeals = false, aktivnaHranaSweet = false, aktivnaHranaVeggies = false,
       aktivnaHranaPotioni = false;
  ZalihaHrane::Nizovi kolicinaNamirnica;
  int trenutnaHranaZaVideo = 0;
  bool aktivanSlajder = false;
  Color zakljucanaBoja{0.55f, 0.55f, 0.6f, 1};
  TextMesh* imeKategorije = nullptr;
  TextMesh* brojKoina = nullptr;       // the counters of the coin and diamond holders
  TextMesh* brojDijamanata = nullptr;
  GameObject* holderZaKupljenuHranu = nullptr;
  CoinsKontroler* kontrolaNovcica = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  Camera* HudCamera = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("KupiHranu", &FrizideriSvi::KupiHranu);
    t.Add("KupioHranu", &FrizideriSvi::KupioHranu);
    t.Add("InstancirajHranu", &FrizideriSvi::InstancirajHranu);
    t.Add("OdgledaoVideoHrana", &FrizideriSvi::OdgledaoVideoHrana);
    t.Add("SetujAktivnuHranu", &FrizideriSvi::SetujAktivnuHranu);
    t.Add("PodesiCeneEnergije", &FrizideriSvi::PodesiCeneEnergije);
    t.Add("AktivanSlajder", &FrizideriSvi::AktivanSlajder);
    t.Add("PodesiPrviEkran", &FrizideriSvi::PodesiPrviEkran);
    // The kitchen's fridge buttons reset the page under this name.
    t.Add("PodesiTrenutniEkran", &FrizideriSvi::PodesiPrviEkran);
    t.Add("KlikNa2DObjekat", &FrizideriSvi::KlikNa2DObjekat);
    t.Add("ProveriVideo", &FrizideriSvi::ProveriVideo);
    t.Add("SkloniStranice", &FrizideriSvi::SkloniStranice);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(std::string imeObjekta);
  void KupiHranu(int kojaHrana);
  void KupioHranu(int kojaHrana);
  void InstancirajHranu(int kojaHrana);
  void OdgledaoVideoHrana();
  void SetujAktivnuHranu(std::string arg);
  void UpaliTipHrane(int arg, bool levo);
  void PodesiCeneEnergije();
  void AktivanSlajder(bool arg) { aktivanSlajder = arg; }
  void PodesiPrviEkran(int ekran);
  void ProveriVideo();
  // Puts away every page but the one shown, once a slide has ended.
  void SkloniStranice();

  // What one unit of item `arg` of category `tip` gives; 0 for no such item.
  int VratiEnergijuTrenutneHrane(int tip, int arg) const;
  // The categories still locked until exactly `level`, as the level-up lists show them.
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const;
  // The category bought units go to; -1 when no flag is set.
  int AktivnaKategorija() const;
  // The item number of an item object's name ("Hrana3" is 3); -1 for anything else.
  static int BrojStavke(const std::string& ime);

 private:
  std::array<bool*, 7> Zastavice();
  void Stanje(int stranica, int vrednost);
  // Turns the taps on the items of a page on or off.
  void Tapovi(int stranica, bool ukljuceni);
  void Zvuk(int n);
  // The fonts of the stored language, for the titles and the names.
  static std::string FontJezika();
  void Protok(const char* operacija);
  TapPattern taps_;
  int64_t upaljenFrame_ = -1;
  bool ponoviStanja_ = false;
};

}  // namespace bamboo
