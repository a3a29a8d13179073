#pragma once
// The potions drawer of the living room: it opens over the room from the potion chest, sells five
// potions for diamonds and drops a bought one along a curve onto the pet (PadajPotion). When the
// potion lands the diamonds are taken, the landing effect shows, and 1.8 s later the potion acts:
// the baby and adult potions change the pet's size and load the matching house through its
// transition scene, the hungry potion empties the food meter, the bubbly potion plays a reaction,
// and the truth potion opens the fortune teller's room.
//
// It sits on the object "PotionsDijalog". The pet's reactions are asked of "AnimationKontroler" by
// name; a missing receiver is logged.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Animator;
class Camera;
class CoinsKontroler;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;

class PotionsDijalog : public Component {
  BAMBOO_COMPONENT(PotionsDijalog)
 public:
  static constexpr const char* kObjectName = "PotionsDijalog";
  static constexpr float kCekanjeDejstva = 1.8f;
  static constexpr double kGasenjeDrawera = 0.1;

  struct Potion {
    std::string_view dugme;      // the button's object name
    std::string_view klon;       // the name of the falling clone of its picture
    int cena;                    // in diamonds
    int efekat;                  // the effect object shown at landing
  };
  // Index = potion number: 0 bubbly, 1 truth, 2 baby, 3 adult, 4 hungry.
  static constexpr std::array<Potion, 5> kPotioni{{
      {"DugmePotionBubble", "icoBubblePotion(Clone)", 4, 1},
      {"DugmePotionTruth", "icoTruthPotion(Clone)", 6, 2},
      {"DugmePotionBaby", "icoBabyPotion(Clone)", 250, 3},
      {"DugmePotionAdult", "icoAdultPotion(Clone)", 250, 4},
      {"DugmePotionHungry", "icoHungryPotion(Clone)", 2, 5},
  }};
  // The potion number of a button or clone name; -1 for any other name.
  static int PotionZaDugme(std::string_view ime);
  static int PotionZaKlon(std::string_view ime);

  // True while the drawer is open: no thought bubble appears and the pet does not listen.
  static inline bool prikazanEkran = false;

  Camera* kamera = nullptr;
  std::vector<GameObject*> potioniSlicice;  // the five potion pictures
  std::vector<GameObject*> efekti;          // 0 landing, 1 bubbly, 2 truth, 3 baby, 4 adult, 5 hungry
  KontrolaEnergija* kontrolaEnergija = nullptr;
  GameObject* animacije = nullptr;          // the pet's animation controller
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  CoinsKontroler* coinsKontroler = nullptr;
  Animator* animator = nullptr;             // the drawer's: bool "dijalogAktivan"
  // The frame the bought potions fall in (interface pixels from the screen's centre).
  GameObject* putanja = nullptr;
  // The room the drawer belongs to: a potion still falling when it is hidden is dropped.
  GameObject* soba = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void OnDestroy() override;
  void Update() override;
  void InspectExtra(nlohmann::json& out) const override;

  void PrikaziEkran();
  void ZatvoriEkran();
  void UgasiDrawer();
  void KlikNa2DObjekat(std::string ime);
  // A potion's clone has landed: it is paid now, then the landing sequence runs.
  void PaoPotion(std::string ime);
  // A potion's clone was dropped before it landed (its room was left).
  void OdbacenPotion();
  void PopioPotionHungry();
  void SmanjiModelNaBaby();
  void PovecajModelNaAdult();
  void BubblyPotion();
  void TruthPotion();

  // Whether a falling potion may still land (its room is shown).
  bool SobaOtvorena() const;
  int padajuci() const { return padajuci_; }

 private:
  void InstancirajPotion(int potion);
  Routine StvarnoPaoPotion(std::string ime);
  void Reakcija(const char* metoda, const std::string& arg = {});
  void PustiZvukInterface(int n);

  TapPattern taps_;
  int64_t otvorenFrame_ = -1;
  int padajuci_ = 0;  // potions bought and still falling
};

void PotionsDijalog::RegisterMethods(auto& t) {
  using P = PotionsDijalog;
  t.Add("PrikaziEkran", &P::PrikaziEkran);
  t.Add("ZatvoriEkran", &P::ZatvoriEkran);
  t.Add("UgasiDrawer", &P::UgasiDrawer);
  t.Add("KlikNa2DObjekat", &P::KlikNa2DObjekat);
  t.Add("PaoPotion", &P::PaoPotion);
  t.Add("PopioPotionHungry", &P::PopioPotionHungry);
  t.Add("SmanjiModelNaBaby", &P::SmanjiModelNaBaby);
  t.Add("PovecajModelNaAdult", &P::PovecajModelNaAdult);
  t.Add("BubblyPotion", &P::BubblyPotion);
  t.Add("TruthPotion", &P::TruthPotion);
}

}  // namespace bamboo
