#pragma once
// The living room: the room the player lands in, with the full button bar, and the room where the
// pet is touched. It sits on the living room's HUD object and is shown and hidden by the screen
// flow like every room.
//
// Input, every frame: the Back key; a press is judged by two rays at once, the interface camera's
// (a HUD button) and the scene camera's (the pet's belly or head, another scene object, or empty
// space). Belly and head: released within 0.3 s and moved under 20 px it is a tap on that part;
// held longer it is a stroke, checked once a second for movement over the pet. Empty space: held
// 0.3 s the pet's head follows the finger until it lifts. Scene objects and HUD buttons act when the
// release is over the object pressed.
//
// The pet's controller, the photo controller, the potions drawer and the catalogues are reached by
// method name on their objects: a missing object or receiver is logged and nothing else happens.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class OptionsButton;

class Camera;
class CoinsKontroler;
class DugmeSoba;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;
class PodesavanjeModela;
class PrivremeniEkran;

class DnevnaSoba : public Component {
  BAMBOO_COMPONENT(DnevnaSoba)
 public:
  static constexpr float kBrziKlik = 0.3f;       // s: first stroking check, and the finger-follow start
  static constexpr float kPeriodMazenja = 1.0f;  // s between stroking checks
  static constexpr float kSwipe = 20;            // px: a longer move from press to release is no tap
  static constexpr float kPomakMazenja = 0.5f;   // px a finger must move between checks to stroke
  static constexpr float kDugoMazenje = 5;       // s of stroking that count as a finished stroke
  static constexpr int kPratiPrst = 200, kPratiPrstGladanSmoren = 300;
  static constexpr int kCenaFunnyPotion = 200;
  // Where the chest-shop button sits with and without the wheel button above it.
  static constexpr Vec3 kKovcegSaTockom{0.482f, 1.629f, 0}, kKovcegBezTocka{0.482f, 2.632f, 0};

  // One of the maker's other apps on the HUD: its button and the app's package id.
  struct DrugaIgra {
    std::string ime;
    std::string paket;
    void Bind(FieldBinder& b) { b("ime", ime)("paket", paket); }
  };

  // --- scene references ---
  Camera* HudCamera = nullptr;
  Camera* MainCamera = nullptr;
  CoinsKontroler* coinsKontroler = nullptr;
  KontrolaEnergija* kontrolaEnergija = nullptr;
  GameObject* kontrolaAnimacija = nullptr;  // "AnimationKontroler"
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  KontrolaZvuka* kontrolaZvuka = nullptr;
  PodesavanjeModela* podesavanjeModela = nullptr;
  DugmeSoba* dugmeSoba = nullptr;
  GameObject* kovceziShopDugme = nullptr;
  GameObject* spinDugme = nullptr;
  GameObject* kutijaVideoReklame = nullptr;  // optional
  // The shared room bar's own tap handling, paused while this room handles the bar's buttons.
  PrivremeniEkran* sobaBar = nullptr;  // optional
  // Objects reached by name when they are needed.
  std::string screenShotKontroler = "ScreenShotKontroler";
  std::string potionsDijalog = "PotionsDijalog";
  std::string decorDnevna = "DecorDnevna";
  std::string dressCharacter = "DressCharacter";
  std::string optionsDugme = "OptionsDugme";
  // --- scene data ---
  GameObject* pozicijaUsta = nullptr;
  std::vector<float> vrednostiPozicijeUsta;  // the marker's local height by model size 1 to 5
  std::vector<DrugaIgra> drugeIgre;
  std::string prodavnicaLink;  // the store page of an app is this followed by its package id

  // --- touch state ---
  bool mozeMazenje = false;
  bool PoceoStomak = false, PoceoGlava = false;
  bool klikNaStomak = false, klikNaGlavu = false;
  bool PoceoSwipePrazno = false;
  bool drziPristisnuto = false;
  bool pratiGlavom = false;
  Vec2 PozicijaMisPocetna;
  Vec2 lastPos{kNepoznato, kNepoznato};
  double vremePocetkaMazenja = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);
  void InspectExtra(nlohmann::json& entry) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // --- operations ---
  void OmoguciKlik() { mozeMazenje = true; }
  void VratiLevelUp();
  void PodesiModel();
  void PodesiPozicijuUsta();
  // All three chests owned (the chest button then opens the coins page).
  static bool SviKovceziKupljeni();
  void ProveriSpinDugme();
  void PrekiniMazenjeZbogLevelUp();
  void ProveriMazenje();
  bool DaLiMazisCupavca(Vec2 ekran);
  void ZavrsiSwipePrazno();
  void KlikNa2DObjekat(std::string name);
  void KlikNa3DObjekat(std::string name);
  // --- potions and other apps ---
  void AktiviraoPotion(std::string name);
  void PovecajModelNaAdult();
  void SmanjiModelNaBaby();
  void PopioPotionHungry();
  void PopioPotionFunny();
  void TruthPotion();
  void BubblyPotion();
  void MemoryPotion() {}
  void OtvoriExternuIgru(std::string paket);

  // The names under the finger at press, "" for none.
  const std::string& pritisnutHud() const { return hudIme_; }
  const std::string& pritisnutScena() const { return scenaIme_; }

 private:
  static constexpr float kNepoznato = 3.40282347e38f;  // the first check always counts as movement

  void Pritisak(Vec2 ekran);
  void Otpustanje(Vec2 ekran);
  // The options card while it is open, else null; whether a HUD name is one of the card's buttons.
  OptionsButton* OtvorenaKartica();
  bool DugmeKartice(const std::string& ime) const;
  void PratiPrst(Vec2 ekran);
  Routine ProveriSwipePrazno();
  // A method by name on the pet's controller.
  void Ljubimac(std::string_view metoda, const MessageArg& arg = {});
  // A method by name on the object of that name (active or not); logged when nothing answers.
  void Poruka(GameObject* objekat, std::string_view metoda, const MessageArg& arg = {},
              std::string_view ime = "");
  void Poruka(std::string_view ime, std::string_view metoda, const MessageArg& arg = {});
  // The active object of that name, else the first inactive one.
  GameObject* Nadji(std::string_view ime);
  void Zvuk(int n);
  void ZaustaviZvuke();
  void ZameniModel(int velicina, int zvuk);

  std::string hudIme_, scenaIme_;
  bool pritisnuto_ = false;  // the press of the current touch was seen here
  int64_t upaljenFrame_ = -1;
};

void DnevnaSoba::RegisterMethods(auto& t) {
  using D = DnevnaSoba;
  t.Add("OmoguciKlik", &D::OmoguciKlik);
  t.Add("VratiLevelUp", &D::VratiLevelUp);
  t.Add("PodesiModel", &D::PodesiModel);
  t.Add("PodesiPozicijuUsta", &D::PodesiPozicijuUsta);
  t.Add("ProveriSpinDugme", &D::ProveriSpinDugme);
  t.Add("PrekiniMazenjeZbogLevelUp", &D::PrekiniMazenjeZbogLevelUp);
  t.Add("ProveriMazenje", &D::ProveriMazenje);
  t.Add("ZavrsiSwipePrazno", &D::ZavrsiSwipePrazno);
  t.Add("KlikNa2DObjekat", &D::KlikNa2DObjekat);
  t.Add("KlikNa3DObjekat", &D::KlikNa3DObjekat);
  t.Add("AktiviraoPotion", &D::AktiviraoPotion);
  t.Add("PovecajModelNaAdult", &D::PovecajModelNaAdult);
  t.Add("SmanjiModelNaBaby", &D::SmanjiModelNaBaby);
  t.Add("PopioPotionHungry", &D::PopioPotionHungry);
  t.Add("PopioPotionFunny", &D::PopioPotionFunny);
  t.Add("TruthPotion", &D::TruthPotion);
  t.Add("BubblyPotion", &D::BubblyPotion);
  t.Add("MemoryPotion", &D::MemoryPotion);
  t.Add("OtvoriExternuIgru", &D::OtvoriExternuIgru);
}

}  // namespace bamboo
